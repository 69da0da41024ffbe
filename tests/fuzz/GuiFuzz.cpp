#include "GuiFuzz.h"

#include "shell/PlainText.h"

#include <QApplication>

#include <cstdlib>

namespace fuzz {

void initGui()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    ::setenv("OSTREL_HOME", tempDir().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::setenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false;*.info=false", 1);
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    // As the program runs: texts from outside never show as markup.
    PlainText::install();
}

QString guiHome()
{
    return QString::fromStdString(tempDir());
}

} // namespace fuzz
