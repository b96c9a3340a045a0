# The Qt, standard and test headers that most sources include, parsed once per target instead
# of once per source. LONGROOM_PCH=OFF builds without them (each source then has to include
# everything it uses, which a build without them shows).
option(LONGROOM_PCH "Precompile the Qt, standard and test headers the sources share" ON)

set(LONGROOM_PCH_LOGIC
    <QByteArray> <QDate> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QLocale>
    <QObject> <QString> <QStringList> <QVariant>
    <algorithm> <array> <functional> <memory> <optional> <utility> <vector>)
set(LONGROOM_PCH_WIDGETS
    <QAction> <QApplication> <QCheckBox> <QComboBox> <QDialog> <QGridLayout> <QGroupBox>
    <QHBoxLayout> <QHeaderView> <QLabel> <QPushButton> <QSpinBox> <QTabWidget> <QTableWidget>
    <QTimer> <QVBoxLayout> <QWidget>)
set(LONGROOM_PCH_TESTS <QTemporaryDir> <gtest/gtest.h>)

# longroom_precompile(TARGET [WIDGETS] [TESTS]): the logic headers, and the widget and test
# headers when asked for.
function(longroom_precompile target)
  if(NOT LONGROOM_PCH)
    return()
  endif()
  cmake_parse_arguments(PCH "WIDGETS;TESTS" "" "" ${ARGN})
  set(headers ${LONGROOM_PCH_LOGIC})
  if(PCH_WIDGETS)
    list(APPEND headers ${LONGROOM_PCH_WIDGETS})
  endif()
  if(PCH_TESTS)
    list(APPEND headers ${LONGROOM_PCH_TESTS})
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
