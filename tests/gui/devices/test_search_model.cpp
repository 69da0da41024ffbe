// The searched-device table: cells and roles by vendor, the column set by
// the supported-maker mask, devices already added or already listed.

#include "ModelTestUtil.h"

#include <cstring>

namespace {

// A manager of its own, shaped by a given maker mask.
class MaskedModels : public CModelManager {
public:
    explicit MaskedModels(int vendorMask) : CModelManager(nullptr, vendorMask) {}
};

Tamber_LanDeviceInfo found(int n, int vendor, const char* serial)
{
    Tamber_LanDeviceInfo d;
    Tamber_LanDeviceInfo_SetDefault(&d);
    FixedText::write(d.IPAddress, QStringLiteral("127.0.0.%1").arg(n));
    FixedText::write(d.SubMask, QStringLiteral("255.0.0.0"));
    FixedText::write(d.Gateway, QStringLiteral("127.0.0.1"));
    FixedText::write(d.SerialNo, QString::fromUtf8(serial));
    FixedText::write(d.MAC, QStringLiteral("02:00:00:00:00:%1").arg(n));
    d.SearchVendor = vendor;
    d.OtherPorts[5] = 3;  // the maker's device type
    d.OnvifValue = 77;
    return d;
}

class SearchModelTest : public ModelsTest {};

TEST_F(SearchModelTest, CellsAndRolesByVendor)
{
    const struct {
        int vendor;
        const char* cloud;
        const char* vendorText;
        const char* key;
        bool addressEditable;
        bool namedBySerial; // the serial where the row shows one, else the address
    } cases[] = {
        {0, "S0", "Zarn", "S0_02:00:00:00:00:10", true, true},
        {1, "Not Available", "ONVIF", "S1_S1", false, false},
        {2, "Not Available", "", "", false, false},
        {3, "Not Available", "DH", "", false, false},
        {5, "S5", "JC", "S5_S5", false, true},
    };
    MaskedModels six(143);
    MaskedModels five(1);
    QStandardItemModel* m6 = six.getModel(ModelSearchedDevices);
    QStandardItemModel* m5 = five.getModel(ModelSearchedDevices);
    EXPECT_EQ(m6->columnCount(), 6);
    EXPECT_EQ(m5->columnCount(), 5);
    EXPECT_EQ(m5->headerData(4, Qt::Horizontal).toString(), "Group");

    int n = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.vendor);
        const QByteArray serial = "S" + QByteArray::number(c.vendor);
        const Tamber_LanDeviceInfo d = found(n, c.vendor, serial.constData());
        six.onDeviceSearched(d);
        five.onDeviceSearched(d);
        const int r = m6->rowCount() - 1;
        ASSERT_EQ(m5->rowCount(), m6->rowCount());
        const QString address = QStringLiteral("127.0.0.%1").arg(n);

        QStandardItem* check = m6->item(r, SearchedColCheck);
        EXPECT_TRUE(check->isCheckable());
        EXPECT_EQ(check->data(RoleRowKey).toString(), c.key);
        const QString name = c.namedBySerial ? QString::fromLatin1(serial) : address;
        EXPECT_EQ(check->data(RoleDeviceName).toString(), name);
        EXPECT_EQ(check->data(RoleAddress).toString(), address);
        EXPECT_EQ(check->data(RolePort).toInt(), 34567);
        EXPECT_EQ(check->data(RoleSubnetMask).toString(), "255.0.0.0");
        EXPECT_EQ(check->data(RoleGateway).toString(), "127.0.0.1");
        EXPECT_EQ(check->data(RoleCloudId).toString(), QString::fromLatin1(serial));
        EXPECT_EQ(check->data(RoleVendor).toInt(), c.vendor);
        EXPECT_EQ(check->data(RoleDeviceType).toInt(), 3);
        EXPECT_EQ(check->data(RoleUserName).toString(), "admin");
        EXPECT_EQ(check->data(RoleGroupId).toInt(), 0);
        EXPECT_EQ(m6->item(r, SearchedColName)->text(), name);
        EXPECT_TRUE(m6->item(r, SearchedColName)->isEditable());
        EXPECT_EQ(m6->item(r, SearchedColCloud)->text(), c.cloud);
        EXPECT_EQ(m6->item(r, SearchedColAddress)->text(), address + ":34567");
        EXPECT_EQ(m6->item(r, SearchedColAddress)->isEditable(), c.addressEditable);
        EXPECT_EQ(m6->item(r, SearchedColAddress)->data(RoleMac).toString(),
                  QStringLiteral("02:00:00:00:00:%1").arg(n));
        EXPECT_EQ(m6->item(r, SearchedColVendor)->text(), c.vendorText);
        EXPECT_EQ(m6->item(r, SearchedColVendor)->data(RoleVendor).toInt(), c.vendor);
        EXPECT_EQ(m6->item(r, 5)->text(), "Default Group");
        EXPECT_EQ(m6->item(r, 5)->data(RoleGroupId).toInt(), 0);
        EXPECT_EQ(m6->item(r, 6), nullptr);
        EXPECT_EQ(m5->item(r, 4)->text(), "Default Group");
        EXPECT_EQ(m5->item(r, 5), nullptr);
        ++n;
    }
}

TEST_F(SearchModelTest, AddedOrAlreadyListedDevicesAreLeftOut)
{
    Tamber_DeviceInfo added = device(1, "Gate", 0, 3);
    FixedText::write(added.Address, QStringLiteral("127.0.0.20"));
    FixedText::write(added.CloudID, QStringLiteral("GATE0001"));
    emit logic->deviceAdded(added);
    Tamber_DeviceInfo noSerial = device(2, "Onvif cam", 0, 2);
    noSerial.CloudID[0] = 0;
    emit logic->deviceAdded(noSerial);

    QStandardItemModel* m = model(ModelSearchedDevices);
    models->onDeviceSearched(found(20, 0, "OTHER"));     // the added device's address
    models->onDeviceSearched(found(21, 0, "GATE0001"));  // the added device's serial
    EXPECT_EQ(m->rowCount(), 0);
    // An empty serial matches nothing: an added device without one hides no one.
    models->onDeviceSearched(found(22, 1, ""));
    EXPECT_EQ(m->rowCount(), 1);

    // Listed once: the same key, or the same address when there is no key.
    models->onDeviceSearched(found(23, 0, "HALL0002"));
    models->onDeviceSearched(found(23, 0, "HALL0002"));
    models->onDeviceSearched(found(24, 3, "DH1"));
    models->onDeviceSearched(found(24, 3, "DH1"));
    models->onDeviceSearched(found(25, 3, "DH2"));
    EXPECT_EQ(m->rowCount(), 4);
    // Devices without a serial are told apart by their address.
    models->onDeviceSearched(found(26, 1, ""));
    models->onDeviceSearched(found(22, 1, ""));
    EXPECT_EQ(m->rowCount(), 5);

    // Pages change the tables: an added device's new address counts at once,
    // and a found row the page took out may be listed again.
    models->findDeviceItem(ModelAddedDevices, 2)->setData(QStringLiteral("127.0.0.30"), RoleAddress);
    models->onDeviceSearched(found(30, 1, ""));
    EXPECT_EQ(m->rowCount(), 5);
    m->removeRow(0);
    models->onDeviceSearched(found(22, 1, ""));
    EXPECT_EQ(m->rowCount(), 5);
    EXPECT_EQ(m->item(4, 0)->data(RoleAddress).toString(), "127.0.0.22");

    // A new search starts from an empty table.
    models->onStartSearchDevice();
    EXPECT_EQ(m->rowCount(), 0);
    models->onDeviceSearched(found(23, 0, "HALL0002"));
    EXPECT_EQ(m->rowCount(), 1);
}

} // namespace
