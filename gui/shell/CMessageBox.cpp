/*
 * Shows a modal box that asks, warns or informs, and returns the code of how it was ended. build
 * makes the box as a frame holding icon, text and buttons; the constructors place either a
 * half-opaque black backdrop with the frame as its own window, or the frame alone filling the
 * dialog. run adds the button texts in order and runs exec, so a click ends through
 * _q_buttonClicked with the button's index, and Escape or close ends through reject. fitText runs
 * on setText and again in showEvent, once the style sheet's font is known, to cap plain text at a
 * readable width.
 */
#include "CMessageBox.h"

#include "Compositing.h"
#include "RoundedMask.h"
#include "WindowPlacement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {
constexpr int kFrameMaskRadius = 6;
// A plain text wider than this wraps at it: a line a person reads at one
// glance, in every language.
constexpr int kReadableWidth = 500;
}  // namespace

CMessageBox::CMessageBox(int icon, const QString& title, const QString& text,
                         QDialogButtonBox::StandardButtons buttons, QWidget* parent, bool centred)
    // A box without a parent still belongs to a window: the one in front.
    : QDialog(parent ? parent : frontWindow(), Qt::Dialog | Qt::FramelessWindowHint), m_centred(centred)
{
    // From here on parent is the window the box really belongs to, which may be frontWindow() when
    // none was passed.
    parent = parentWidget();
    build(QDialogButtonBox::NoButton);
    // Title and text are only set when one of them is given, so the window title stays as it is
    // when both are empty.
    if (!title.isEmpty() || !text.isEmpty()) {
        setWindowTitle(title);
        setText(text);
    }
    setModal(true);
    // Over a compositing manager the dialog is only the black backdrop, so half opacity dims the
    // calling window behind it.
    if (m_backdrop)
        setWindowOpacity(0.5);
    setIcon(icon);
    if (m_backdrop && parent) {
        // Not centred: the backdrop covers the whole parent. Centred: the backdrop is only the
        // frame's size, placed in the middle of the parent; a parent at x 100 and 1000 wide with a
        // 400-wide box gives x 100 + 300 = 400.
        if (!centred) {
            setGeometry(parent->geometry());
        } else {
            const QRect box = m_frame->geometry();
            setGeometry(box);
            move(parent->x() + (parent->width() - box.width()) / 2,
                 parent->y() + (parent->height() - box.height()) / 2);
        }
    } else if (m_backdrop) {
        // With no parent to cover, the backdrop covers the primary screen.
        if (QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->geometry());
    }
    // Standard buttons come last, after build has made the button box with none.
    m_buttonBox->setStandardButtons(buttons);
}

// Keeps the plain dialog window flags; with a backdrop it covers the parent, and without a parent
// it keeps its default geometry.
CMessageBox::CMessageBox(QWidget* parent) : QDialog(parent)
{
    build(QDialogButtonBox::NoButton);
    if (parent && m_backdrop)
        setGeometry(parent->geometry());
}

void CMessageBox::build(QDialogButtonBox::StandardButtons buttons)
{
    // Decides once which of the two layouts this box uses; every later branch reads m_backdrop.
    m_backdrop = hasCompositingManager();
    // Over a backdrop the box is a window of its own, a tool window of the
    // backdrop so that a window manager keeps it above it.
    m_frame = new QFrame(this, m_backdrop ? Qt::Tool | Qt::FramelessWindowHint : Qt::Widget);
    // The filter draws the frame, keeps its rounded mask and centring, and with a backdrop turns
    // Escape and close on the frame into reject.
    m_frame->installEventFilter(this);
    m_frame->setMinimumWidth(250);

    m_label = new QLabel;
    m_label->setObjectName("qt_msgbox_label");
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_label->setOpenExternalLinks(true);
    m_label->setContentsMargins(2, 0, 30, 0);
    m_label->setIndent(9);

    m_iconLabel = new QLabel;
    m_iconLabel->setObjectName("msgboxex_icon_label");
    m_iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    m_buttonBox = new QDialogButtonBox;
    m_buttonBox->setObjectName("msgbox_buttonbox");
    m_buttonBox->setCenterButtons(true);
    m_buttonBox->setStandardButtons(buttons);
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &CMessageBox::_q_buttonClicked);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* grid = new QGridLayout(m_frame);
    grid->addWidget(m_iconLabel, 0, 0, Qt::AlignTop);
    grid->addWidget(m_label, 0, 1);
    // Row 1 is empty and takes all extra height, so the line and buttons stay at the bottom.
    grid->setRowStretch(1, 100);
    grid->addWidget(line, 2, 0, 1, 2);
    grid->addWidget(m_buttonBox, 3, 0, 1, 2);
    // The grid does not force a minimum or maximum size on the frame.
    grid->setSizeConstraint(QLayout::SetNoConstraint);

    // With a backdrop the frame is not in any layout of the dialog; centreFrame positions it
    // instead.
    if (!m_backdrop) {
        // No backdrop: the dialog is the box.
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(m_frame);
    }
}

int CMessageBox::question(QWidget* parent, const QString& title, const QString& text,
                          const QString& button0Text, const QString& button1Text,
                          const QString& button2Text, int, int escapeButtonNumber, bool centred)
{
    return run(QMessageBox::Question, parent, title, text, button0Text, button1Text, button2Text,
               escapeButtonNumber, centred);
}

int CMessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                         const QString& button0Text, const QString& button1Text,
                         const QString& button2Text, int, int escapeButtonNumber, bool centred)
{
    return run(QMessageBox::Warning, parent, title, text, button0Text, button1Text, button2Text,
               escapeButtonNumber, centred);
}

int CMessageBox::information(QWidget* parent, const QString& title, const QString& text, const QString& buttonText)
{
    return run(QMessageBox::Information, parent, title, text, buttonText, QString(), QString(), -1, false);
}

int CMessageBox::run(int icon, QWidget* parent, const QString& title, const QString& text,
                     const QString& button0Text, const QString& button1Text,
                     const QString& button2Text, int escapeButtonNumber, bool centred)
{
    CMessageBox box(icon, title, text, QDialogButtonBox::NoButton, parent, centred);
    // The first button always exists; the second and third only when their text is given, so
    // indices stay dense: an empty second text and a set third text make the third button index 1.
    box.addButton(button0Text.isEmpty() ? QDialogButtonBox::tr("OK") : button0Text,
                  QDialogButtonBox::ActionRole);
    if (!button1Text.isEmpty())
        box.addButton(button1Text, QDialogButtonBox::ActionRole);
    if (!button2Text.isEmpty())
        box.addButton(button2Text, QDialogButtonBox::ActionRole);
    box.setEscapeButtonNumber(escapeButtonNumber);
    // exec returns the code passed to done by _q_buttonClicked or reject.
    return box.exec();
}

void CMessageBox::setText(const QString& text)
{
    m_label->setText(text);
    fitText();
}

void CMessageBox::fitText()
{
    const QString text = m_label->text();
    // AutoText counts as rich when Qt guesses markup in the text.
    const bool rich = m_label->textFormat() == Qt::RichText ||
                      (m_label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    // Plain text starts unwrapped, and the width limits from an earlier call are cleared, so
    // sizeHint gives the full one-line width.
    m_label->setWordWrap(rich);
    m_label->setMinimumWidth(0);
    m_label->setMaximumWidth(QWIDGETSIZE_MAX);
    if (rich)
        return;
    // Measured in the font the label is drawn in (the style sheet's).
    m_label->ensurePolished();
    const QMargins margins = m_label->contentsMargins();
    // With the margins and indent set in build and a margin of 0, extra is 2 + 30 + 9 = 41.
    const int extra = margins.left() + margins.right() + qMax(m_label->indent(), 0) + 2 * m_label->margin();
    if (m_label->sizeHint().width() - extra <= kReadableWidth)
        return;
    m_label->setWordWrap(true);
    // A one-line text 659 pixels wide wraps, and the label becomes 500 + 41 = 541 pixels wide.
    m_label->setFixedWidth(kReadableWidth + extra);
}

QString CMessageBox::text() const
{
    return m_label->text();
}

void CMessageBox::setIcon(int icon)
{
    setIconPixmap(QMessageBox::standardIcon(QMessageBox::Icon(icon)));
}

void CMessageBox::setIconPixmap(const QPixmap& pixmap)
{
    m_iconLabel->setPixmap(pixmap);
}

void CMessageBox::addButton(QAbstractButton* button, QDialogButtonBox::ButtonRole role)
{
    if (!button)
        return;
    // Removing first means a button added twice appears once, at the end, and its index moves to
    // the last place.
    removeButton(button);
    m_buttonBox->addButton(button, role);
    m_customButtons.append(button);
}

QPushButton* CMessageBox::addButton(const QString& text, QDialogButtonBox::ButtonRole role)
{
    auto* button = new QPushButton(text);
    addButton(button, role);
    return button;
}

void CMessageBox::removeButton(QAbstractButton* button)
{
    m_customButtons.removeAll(button);
    // Buttons after a removed one each move down by one index.
    m_buttonBox->removeButton(button);
}

void CMessageBox::_q_buttonClicked(QAbstractButton* button)
{
    // With a backdrop the frame is a window of its own, so it is hidden here along with the
    // dialog.
    if (m_backdrop)
        m_frame->hide();
    m_clicked = button;
    const QDialogButtonBox::StandardButton standard = m_buttonBox->standardButton(button);
    // A standard button ends with its enum value, any other with its index in m_customButtons (-1
    // when not listed).
    done(standard != QDialogButtonBox::NoButton ? int(standard)
                                                : m_customButtons.indexOf(button));
}

void CMessageBox::reject()
{
    if (m_backdrop)
        m_frame->hide();
    // Callers take 0 as yes: an end without a button never gives 0.
    const bool namesButton = m_escapeNumber > 0 && m_escapeNumber < m_customButtons.size();
    // With three buttons, an escape number of 2 gives 2; 0, 3 or -1 each give -1.
    done(namesButton ? m_escapeNumber : -1);
}

bool CMessageBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_frame) {
        switch (event->type()) {
        case QEvent::Paint: {
            QPainter painter(m_frame);
            painter.setBrush(QColor(244, 244, 244));
            // The -1 adjustment keeps the pen's right and bottom edges inside the frame.
            painter.drawRoundedRect(m_frame->rect().adjusted(0, 0, -1, -1), 5, 5, Qt::AbsoluteSize);
            break;
        }
        case QEvent::Resize:
            // The box's own window carries the rounded outline.
            if (m_backdrop) {
                // The mask's radius of 6 is one more than the drawn radius of 5, so the mask never
                // cuts into the drawn rounded edge.
                m_frame->setMask(roundedRectMask(m_frame->size(), kFrameMaskRadius));
                centreFrame();
            }
            break;
        case QEvent::KeyPress:
            // With a backdrop the frame is its own window, so key presses reach it rather than the
            // dialog; only a bare Escape ends the box.
            if (m_backdrop && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
                static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
                reject();
                return true;
            }
            break;
        case QEvent::Close:
            // Closing the frame window while the box is shown ends the whole box as Escape would,
            // and the event is consumed.
            if (m_backdrop && isVisible()) {
                reject();
                return true;
            }
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CMessageBox::paintEvent(QPaintEvent*)
{
    if (!m_backdrop)
        return;
    QPainter painter(this);
    // Black at the dialog's half opacity makes the dimming backdrop.
    painter.fillRect(rect(), Qt::black);
}

void CMessageBox::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Only the box without a backdrop gets the rounded mask on the dialog itself.
    if (m_backdrop)
        centreFrame();
    else
        setMask(roundedRectMask(size(), kFrameMaskRadius));
}

void CMessageBox::showEvent(QShowEvent* event)
{
    // The style sheet's font is known now.
    fitText();
    QDialog::showEvent(event);
    // The frame window is shown only after the backdrop, so it appears above it.
    if (m_backdrop)
        m_frame->show();
    else
        placeBox();
}

void CMessageBox::centreFrame()
{
    // Both are top-level windows, so this uses screen coordinates: a 1920 by 1080 backdrop at 0,0
    // with a 400 by 200 frame puts it at 760,440.
    m_frame->move(x() + (width() - m_frame->width()) / 2, y() + (height() - m_frame->height()) / 2);
}

void CMessageBox::placeBox()
{
    // Its own size (adjustSize would cut a long question at two thirds of
    // the screen); a rich text wider than the screen wraps at two thirds.
    QSize size = sizeHint();
    // A wrapped text is as high as its lines at the box's width.
    if (layout()->hasHeightForWidth())
        size.setHeight(layout()->totalHeightForWidth(size.width()));
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize area = screen->availableGeometry().size();
        // Only happens for rich text, since plain text was capped at 541 pixels; on a 1200-wide
        // area a 1500-wide hint wraps at 800.
        if (size.width() > area.width()) {
            m_label->setWordWrap(true);
            // Both layouts are invalidated so the height is computed with the new wrapping.
            m_frame->layout()->invalidate();
            layout()->invalidate();
            size.setWidth(area.width() * 2 / 3);
            size.setHeight(layout()->totalHeightForWidth(size.width()));
        }
        // Never larger than the screen's available area.
        size = size.boundedTo(area);
    }
    resize(size);
    centreOverParentWindow(this);
}
