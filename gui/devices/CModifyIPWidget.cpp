#include "devices/CModifyIPWidget.h"

#include "app/CGlobalLogic.h"
#include "app/FixedText.h"
#include "devices/CModelManager.h"
#include "shell/FancyMessageBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

#include <cstring>

namespace {

// Four dot-separated numbers of 0 to 255. The input mask pads parts with
// blanks, which are not part of the number.
class AddressValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        QString t = input;
        t.remove(QLatin1Char(' '));
        const QStringList parts = t.split(QLatin1Char('.'));
        if (parts.size() > 4)
            return Invalid;
        bool complete = parts.size() == 4;
        for (const QString& p : parts) {
            if (p.isEmpty()) {
                complete = false;
                continue;
            }
            bool ok = false;
            const int v = p.toInt(&ok);
            if (!ok || p.size() > 3 || v < 0 || v > 255)
                return Invalid;
        }
        return complete ? Acceptable : Intermediate;
    }
};

QString addressText(const QLineEdit* e)
{
    QString t = e->text();
    t.remove(QLatin1Char(' '));
    return t == QLatin1String("...") ? QString() : t;
}

// The width a field needs to show "255.255.255.255" whole, frame and
// margins included.
int addressFieldWidth(QLineEdit* e)
{
    QStyleOptionFrame option;
    option.initFrom(e);
    option.lineWidth = e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, e);
    const QMargins margins = e->textMargins();
    // QLineEdit keeps two pixels beside its text on each side.
    const int text = e->fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255")) + margins.left()
        + margins.right() + 4 + 2;
    return e->style()->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, e->fontMetrics().height()), e).width();
}

} // namespace

CModifyIPWidget::CModifyIPWidget(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("CModifyIPWidget"));
    resize(168, 154);
    setAutoFillBackground(true);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setSpacing(2);
    grid->setContentsMargins(2, 2, 2, 2);

    auto row = [&](int r, const char* labelName, const QString& text, const char* fieldName, int maxLength) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(labelName));
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(fieldName));
        e->setMaxLength(maxLength);
        grid->addWidget(l, r, 0);
        grid->addWidget(e, r, 1);
        return e;
    };
    m_ip = row(0, "label", tr("IP"), "lineEditIP", 16);
    m_port = row(1, "label_6", tr("Port"), "lineEditPort", 5);
    m_mask = row(2, "label_2", tr("Subnet Mask"), "lineEditSubMask", 16);
    m_gateway = row(3, "label_3", tr("Gateway"), "lineEditGateway", 16);
    m_user = row(4, "label_4", tr("User Name"), "lineEditUserName", 31);
    m_user->setText(tr("admin"));
    m_password = row(5, "label_5", tr("Password"), "lineEditPassword", 31);
    m_password->setEchoMode(QLineEdit::Password);
    // Addresses are typed as they are written: no input mask, whose blanks
    // for digits not typed ("127.0  .2  .13 ") pushed the first digit out
    // of view; every field is wide enough for the longest address.
    for (QLineEdit* e : {m_ip, m_mask, m_gateway}) {
        e->setValidator(new AddressValidator(e));
        e->setMinimumWidth(addressFieldWidth(e));
    }
    m_ok = new QToolButton(this);
    m_ok->setObjectName(QStringLiteral("toolButtonOK"));
    m_ok->setText(tr("OK"));
    m_ok->setMinimumWidth(60);
    grid->addWidget(m_ok, 6, 1);
    connect(m_ok, &QToolButton::clicked, this, &CModifyIPWidget::onSave);
    // Opened as a cell's editor, the address field takes the typing.
    setFocusProxy(m_ip);
    // Return in any field is "OK" (a field does not pass it on by itself).
    for (QLineEdit* e : {m_ip, m_port, m_mask, m_gateway, m_user, m_password})
        e->installEventFilter(this);
}

bool CModifyIPWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QLineEdit*>(watched)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            onSave();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CModifyIPWidget::setSearchedDevice(const QString& serial, const QString& mac, int vendor)
{
    m_serial = serial;
    m_mac = mac;
    m_vendor = vendor;
    m_key = CModelManager::rowKey(serial, mac);
}

void CModifyIPWidget::setIP(const QString& ip) { m_ip->setText(ip); }
void CModifyIPWidget::setPort(int port) { m_port->setText(QString::number(port)); }
void CModifyIPWidget::setMask(const QString& mask) { m_mask->setText(mask); }
void CModifyIPWidget::setGateway(const QString& gateway) { m_gateway->setText(gateway); }

QString CModifyIPWidget::ip() const { return addressText(m_ip); }
int CModifyIPWidget::port() const { return m_port->text().toInt(); }
QString CModifyIPWidget::mask() const { return addressText(m_mask); }
QString CModifyIPWidget::gateway() const { return addressText(m_gateway); }

void CModifyIPWidget::onSave()
{
    bool portOk = false;
    const int newPort = m_port->text().toInt(&portOk);
    if (!portOk || newPort < 1 || newPort > 65535) {
        FancyMessageBox::showMessage(tr("The port must be from 1 to 65535."));
        return;
    }
    // The found device as the core knows it (serial, MAC and maker), with
    // the new settings.
    Tamber_LanDeviceInfo found;
    Tamber_LanDeviceInfo_SetDefault(&found);
    FixedText::write(found.SerialNo, m_serial);
    FixedText::write(found.MAC, m_mac);
    FixedText::write(found.IPAddress, ip());
    FixedText::write(found.SubMask, mask());
    FixedText::write(found.Gateway, gateway());
    found.TCPPort = newPort;
    found.SearchVendor = m_vendor;
    const int result = CGlobalLogic::instance()->modifyIPWithoutLogin(found, m_user->text(), m_password->text());
    if (result < 1) {
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        return;
    }
    // Said over the found devices' table the person works in (the editor is
    // a child of the device manager page), with what changed.
    QWidget* table =
        parentWidget() ? parentWidget()->findChild<QWidget*>(QStringLiteral("SearchedDeviceTable")) : nullptr;
    const QString done = tr("The device now has the address %1:%2.").arg(ip()).arg(port());
    if (table && table->isVisible())
        FancyMessageBox::showMessageOverWidget(table, done);
    else
        FancyMessageBox::showMessage(done);
    emit ipSaved(m_row, ip(), port(), mask(), gateway());
}
