/*
 * Makes a frameless top-level window with the window band and margins.
 */
#include "CWindow.h"

CWindow::CWindow(QWidget* parent) : CFramelessDialog(parent, Qt::Window)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setTitleBand(windowBand());
    setContentsMargins(6, 38, 6, 6);
}
