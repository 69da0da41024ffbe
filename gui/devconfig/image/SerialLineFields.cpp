/*
 * Builds the serial line widgets shared by the pages. The baud list comes from a fixed table of
 * eight rates, and the three line combos get fixed items. rows() binds each combo to an offset in
 * the configuration block by item index. makeCombos must run before rows(), because rows() only
 * stores the combo pointers it is given.
 */
#include "SerialLineFields.h"

#include <QComboBox>
#include <QCoreApplication>

namespace SerialLine {

namespace {

const int kBauds[] = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};

} // namespace

QStringList baudItems()
{
    QStringList items;
    for (int b : kBauds)
        items << QString::number(b);
    return items;
}

// A rate not in the table gives -1, which as a combo index selects no item.
int baudIndex(int baud)
{
    for (int i = 0; i < int(std::size(kBauds)); ++i)
        if (kBauds[i] == baud)
            return i;
    return -1;
}

Combos makeCombos(QWidget* parent)
{
    auto combo = [parent](const char* name, const QStringList& items) {
        auto* c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setFixedWidth(100);
        c->addItems(items);
        return c;
    };
    Combos c;
    c.dataBits = combo("comboBoxDataBits", {"5", "6", "7", "8"});
    c.stopBits = combo("comboBoxStopBits", {"1", "2"});
    // The parity of a serial line.
    static const char* const parities[] = {
        QT_TRANSLATE_NOOP("SerialLine", "None"), QT_TRANSLATE_NOOP("SerialLine", "Odd"),
        QT_TRANSLATE_NOOP("SerialLine", "Even"), QT_TRANSLATE_NOOP("SerialLine", "Mark"),
        QT_TRANSLATE_NOOP("SerialLine", "Space")};
    QStringList parityItems;
    for (const char* parity : parities)
        parityItems << QCoreApplication::translate("SerialLine", parity);
    c.parity = combo("comboBoxPartity", parityItems);
    return c;
}

QList<CFieldBinding> rows(const Combos& combos, int dataBits, int stopBits, int parity, int channelStride)
{
    auto row = [channelStride](int offset, QComboBox* c, int indexOffset) {
        CFieldBinding b;
        b.offset = offset;
        b.channelStride = channelStride;
        b.kind = CFieldBinding::ComboIndex;
        b.widget = c;
        b.indexOffset = indexOffset;
        return b;
    };
    // Each index offset matches the value of the first item: 5 for the data bits list, which
    // starts at "5", 1 for stop bits, which starts at "1", and 0 for parity.
    return {row(dataBits, combos.dataBits, 5), row(stopBits, combos.stopBits, 1), row(parity, combos.parity, 0)};
}

} // namespace SerialLine
