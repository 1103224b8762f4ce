#pragma once

// A seeded random user of the main window. Each step draws one action from a table of what a
// user can do (clicks with every button, keys, list choices, typing into boxes, clipboard
// contents, window moves) and then checks what must always hold: one highlighted cell and it is
// the list's element, every box shows that element's texts, the legend and cell colours are the
// scheme's, fixed texts unchanged. A window opened modally by an action is exercised, checked
// and closed from inside it.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <vector>

class MainWindow;
class QPoint;

namespace driver {

class RandomDriver
{
public:
    RandomDriver(MainWindow &window, std::uint64_t seed);

    // Runs `count` actions. Gives the empty text when every check held, otherwise what broke,
    // the seed and the last actions, ready to be replayed.
    QString run(int count);

    // The demo steps on its own timer, so a run that keeps it on cannot repeat itself exactly;
    // when not allowed, it is switched off again after every action. Its draws are seeded.
    void setDemoAllowed(bool allowed) { m_demoAllowed = allowed; }

    // What was done, one line per action (and per step inside a modal window).
    const std::vector<QString> &log() const { return m_log; }
    // Forgets it, so that a long run measured for memory does not count its own log.
    void clearLog() { m_log.clear(); m_log.shrink_to_fit(); }

    // --- for the action rows -------------------------------------------------------------
    int below(int n); // uniform in [0, n)
    bool chance(int percent) { return below(100) < percent; }
    QWidget *control(const QString &name) const;
    QString shownTextOf(const QString &name) const;
    bool interactive() const; // shown and not minimised: the mouse and keys reach it
    QString click(QWidget *target, const QPoint &at, int buttonChoice);
    QString clickNamed(const QString &name); // a left click in the middle of a control
    QString typeInto(QWidget *box);          // one random way of trying to put text in a box
    QString pressRandomKey(QWidget *target);
    void fail(const QString &what);

private:
    void buildReference();
    void act();
    void checkMainWindow();
    void handleModal(QWidget *dialog);
    void checkModalTexts(QWidget *dialog);
    void closePopups();
    QString failureReport(int actionNumber) const;

    MainWindow &m_window;
    std::uint64_t m_seed;
    std::mt19937_64 m_random;
    std::mt19937_64 m_demoRandom;
    bool m_demoAllowed = true;
    std::vector<QString> m_log;
    QString m_failure;
    mutable std::map<QString, QPointer<QWidget>> m_controls;
    std::map<QString, QString> m_fixedTexts; // read-only boxes of the main window
    std::vector<QStringList> m_elementTexts; // per element: what a fresh selection shows
    std::vector<QString> m_schemeLegends;    // per scheme: the legend panel shown, or none
    std::vector<std::vector<unsigned>> m_schemeColors; // per scheme: the 118 cell colours
};

// One thing a user can do. `whenHidden`: also possible while the window is hidden or minimised
// (the window moves); every other action needs the window in front of the user.
struct Action {
    const char *name;
    int weight;
    bool whenHidden;
    std::function<QString(RandomDriver &)> run;
};

const std::vector<Action> &actions();

} // namespace driver
