#pragma once

#include <QWidget>

// The periodic table window; constructing it runs the whole start-up while hidden.
class MainWindow : public QWidget
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
};
