/*
 * Builds four status labels in one row on a holder placed by fixed geometry; the widget itself has
 * no layout. Each label is stored through its member pointer, so the public fields are filled once
 * construction ends.
 */
#include "CBottomWidget.h"

#include <QHBoxLayout>
#include <QLabel>

CBottomWidget::CBottomWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CBottomWidget"));
    resize(535, 30);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(tr("Status Bar"));
    auto* holder = new QWidget(this);
    holder->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    holder->setGeometry(10, 0, 411, 31);
    auto* row = new QHBoxLayout(holder);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(6);
    row->setContentsMargins(0, 0, 0, 0);
    // Each entry names the member to fill. QT_TR_NOOP only marks the text for translation, and tr
    // translates it when the label is made.
    const struct {
        QLabel** label;
        const char* name;
        const char* text;
        bool centred;
    } labels[] = {{&labelUserTag, "labelUserTag", QT_TR_NOOP("User:"), true},
                  {&labelUser, "labelUser", QT_TR_NOOP("admin"), true},
                  {&labelTimeTag, "labelTimeTag", QT_TR_NOOP("Time:"), true},
                  {&labelTime, "labelTime", QT_TR_NOOP("2014/12/20  12:00:00"), false}};
    for (const auto& l : labels) {
        *l.label = new QLabel(tr(l.text), holder);
        (*l.label)->setObjectName(QString::fromLatin1(l.name));
        // The first three labels are centred, while the time text keeps the default alignment.
        if (l.centred)
            (*l.label)->setAlignment(Qt::AlignCenter);
        (*l.label)->setStyleSheet(QStringLiteral("color:rgb(92,101,118);font-family:Arial Black;font-size:16px;"));
        row->addWidget(*l.label);
    }
}
