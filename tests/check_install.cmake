# Installs the program into a scratch folder, either by `cmake --install` (MODE=install) or by
# building and unpacking the Debian package (MODE=package), and checks that the menu entry, its
# icon and the AppStream data land where desktops look for them and name each other correctly.
# Arguments: -DMODE= -DBUILD_DIR= -DWORK_DIR= -DAPP_ID= -DVERSION=

function(fail)
  string(JOIN "" message ${ARGV})
  message(FATAL_ERROR "${message}")
endfunction()

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    fail("`${ARGV}` failed (${result}):\n${out}")
  endif()
endfunction()

function(require_file path)
  if(NOT EXISTS "${path}")
    fail("missing after installing: ${path}")
  endif()
endfunction()

# The value of `key=` in a desktop entry.
function(desktop_value file key out)
  file(STRINGS "${file}" lines REGEX "^${key}=")
  list(LENGTH lines count)
  if(NOT count EQUAL 1)
    fail("${file}: expected one ${key}= line, found ${count}")
  endif()
  string(REGEX REPLACE "^${key}=" "" value "${lines}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")

if(MODE STREQUAL "install")
  set(prefix "${WORK_DIR}/prefix")
  run("${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${prefix}")
elseif(MODE STREQUAL "package")
  run(cpack --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}")
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(deb "${WORK_DIR}/zelmora_${VERSION}_${arch}.deb")
  if(NOT EXISTS "${deb}")
    file(GLOB made "${WORK_DIR}/*.deb")
    fail("expected ${deb}; cpack made: ${made}")
  endif()
  execute_process(COMMAND dpkg-deb --field "${deb}" Depends OUTPUT_VARIABLE depends)
  # Each runtime package is required by name; the version bounds come from dpkg-shlibdeps.
  foreach(needed libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 qt6-qpa-plugins fonts-liberation)
    if(NOT depends MATCHES "(^|[ ,])${needed}([ ,(]|$)")
      fail("the package does not depend on ${needed}; Depends: ${depends}")
    endif()
  endforeach()
  run(dpkg-deb --extract "${deb}" "${WORK_DIR}/root")
  set(prefix "${WORK_DIR}/root/usr")
else()
  fail("MODE must be install or package, not '${MODE}'")
endif()

set(program "${prefix}/bin/zelmora")
set(desktop "${prefix}/share/applications/${APP_ID}.desktop")
set(metainfo "${prefix}/share/metainfo/${APP_ID}.metainfo.xml")
foreach(path "${program}" "${desktop}" "${metainfo}")
  require_file("${path}")
endforeach()
file(READ "${program}" magic LIMIT 4 HEX)
if(NOT magic STREQUAL "7f454c46")
  fail("${program} is not a program")
endif()

# The menu entry starts the installed program and shows an icon the hicolor theme holds.
desktop_value("${desktop}" Exec exec)
require_file("${prefix}/bin/${exec}")
desktop_value("${desktop}" Icon icon)
set(svg "${prefix}/share/icons/hicolor/scalable/apps/${icon}.svg")
require_file("${svg}")
file(READ "${svg}" drawing)
if(NOT drawing MATCHES "<svg[ >]")
  fail("${svg} is not an SVG drawing")
endif()

# Software centres join the AppStream data to the menu entry through the launchable.
file(READ "${metainfo}" xml)
foreach(element "<id>${APP_ID}</id>" "<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>")
  string(FIND "${xml}" "${element}" at)
  if(at EQUAL -1)
    fail("${metainfo} lacks ${element}")
  endif()
endforeach()

message(STATUS "${MODE}: program, menu entry, icon and AppStream data in place under ${prefix}")
