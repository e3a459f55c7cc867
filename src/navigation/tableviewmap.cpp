/*
 * Maps a table name to the view the table list shows it under. It also tells the Jump command
 * whether the list must switch between tables and views before the target can be found. Tables
 * with an irregular view, or with no view, are found in one list first; the view of every other
 * table in the second list comes from its name, with "tbl_" replaced by "vw_". Names are compared
 * exactly, letter case included.
 */
#include "navigation/tableviewmap.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>

namespace navigation {

namespace {

// An entry with an empty view marks a table that has no view and appears only in the tables list.
struct Entry {
    QLatin1StringView table;
    QLatin1StringView view; // empty: the table is shown under no view
};

using namespace Qt::StringLiterals;

// Tables whose view is the table name with "tbl_" replaced by "vw_".
constexpr std::array sameNamedViews{
    "tbl_Agency"_L1, "tbl_AgencyExtensionRange"_L1, "tbl_BroadcastMessage"_L1,
    "tbl_BroadcastMessageRecipient"_L1, "tbl_CallAction"_L1, "tbl_Configuration"_L1,
    "tbl_Conversation"_L1, "tbl_Cos"_L1, "tbl_Credential"_L1, "tbl_CredentialPolicy"_L1,
    "tbl_DialogicTone"_L1, "tbl_DialogicTSPDevice"_L1, "tbl_DirectoryHandler"_L1,
    "tbl_DistributionList"_L1, "tbl_DistributionListMember"_L1, "tbl_DtmfAccessId"_L1,
    "tbl_Greeting"_L1, "tbl_GreetingStreamFile"_L1, "tbl_Handler"_L1,
    "tbl_InterviewHandler"_L1, "tbl_IPPortReservation"_L1, "tbl_MailboxStoreMap"_L1,
    "tbl_MediaAnalogProtocol"_L1, "tbl_MediaPort"_L1, "tbl_MediaPortConfigState"_L1,
    "tbl_MediaPortGroup"_L1, "tbl_MediaPortGroupIPPort"_L1, "tbl_MediaPortGroupTemplate"_L1,
    "tbl_MediaRemoteService"_L1, "tbl_MediaSerialMWI"_L1, "tbl_MediaSerialProtocol"_L1,
    "tbl_MediaSwitch"_L1, "tbl_MediaSwitchManufacturer"_L1, "tbl_MediaSwitchModel"_L1,
    "tbl_MediaSwitchTrunk"_L1, "tbl_MenuEntry"_L1, "tbl_NotificationDevice"_L1,
    "tbl_NotificationDeviceConversation"_L1, "tbl_NotificationDeviceMP3"_L1,
    "tbl_NotificationDevicePager"_L1, "tbl_NotificationDeviceSMS"_L1,
    "tbl_NotificationDeviceSMTP"_L1, "tbl_NotificationMwi"_L1, "tbl_NotificationRule"_L1,
    "tbl_NotificationRuleCriteria"_L1, "tbl_NotificationRuleEvent"_L1,
    "tbl_PersonalContact"_L1, "tbl_PersonalContactPhone"_L1, "tbl_PersonalDestination"_L1,
    "tbl_PersonalDestinationGroup"_L1, "tbl_PersonalDestinationGroupItem"_L1,
    "tbl_PersonalGroup"_L1, "tbl_PersonalGroupMember"_L1, "tbl_PersonalGroupMemberSet"_L1,
    "tbl_PersonalRule"_L1, "tbl_PersonalRuleCaller"_L1, "tbl_PersonalRuleSet"_L1,
    "tbl_PhoneNumber"_L1, "tbl_Policy"_L1, "tbl_Privilege"_L1, "tbl_RestrictionPattern"_L1,
    "tbl_RestrictionTable"_L1, "tbl_Role"_L1, "tbl_RolePrivilegeMap"_L1,
    "tbl_RoutingRule"_L1, "tbl_RoutingRuleParameter"_L1, "tbl_Schedule"_L1,
    "tbl_ScheduleDetail"_L1, "tbl_ScheduleSet"_L1, "tbl_ScheduleSetMemberMap"_L1,
    "tbl_SerialLink"_L1, "tbl_SerialLinkPort"_L1, "tbl_SMPPProvider"_L1,
    "tbl_StreamFile"_L1, "tbl_TimeZone"_L1, "tbl_TransferOption"_L1,
    "tbl_TreeControlNode"_L1, "tbl_User"_L1, "tbl_UserTemplate"_L1, "tbl_VMSRole"_L1,
    "tbl_VMSRoleTemplate"_L1, "tbl_VMSServer"_L1, "tbl_VMSServerRole"_L1,
    "tbl_VMSTemplate"_L1, "tbl_WaveFormat"_L1,
};

// Tables shown under a view of another name, and tables shown under none.
constexpr std::array otherViews{
    Entry{"tbl_CallHandler"_L1, "vw_Callhandler"_L1},
    Entry{"tbl_InterviewQuestion"_L1, "vw_InterviewHandlerQuestion"_L1},
    Entry{"tbl_MailboxMap"_L1, "vw_Mailbox"_L1},
    Entry{"tbl_UserSubscriber"_L1, "vw_Subscriber"_L1},
    Entry{"tbl_AccountLogonPolicy"_L1, {}},
    Entry{"tbl_Alias"_L1, {}},
    Entry{"tbl_BridgeLocationPrefix"_L1, {}},
    Entry{"tbl_DistributionListSet"_L1, {}},
    Entry{"tbl_DistributionListSetMember"_L1, {}},
    Entry{"tbl_LocalizedText"_L1, {}},
    Entry{"tbl_Location"_L1, {}},
    Entry{"tbl_LocationAMIS"_L1, {}},
    Entry{"tbl_LocationBridge"_L1, {}},
    Entry{"tbl_LocationVMS"_L1, {}},
    Entry{"tbl_LocationVPIM"_L1, {}},
    Entry{"tbl_UserCredentialHistory"_L1, {}},
};

// Counts the two lists together, so adding or removing a table without updating the total stops
// the build.
static_assert(sameNamedViews.size() + otherViews.size() == 101);

// Only its length is used, to cut the prefix off before "vw_" is added.
constexpr QLatin1StringView tablePrefix = "tbl_"_L1;

} // namespace

QString viewOfTable(const QString &table)
{
    // otherViews is checked first, so an entry there wins even if the same name also appeared in
    // sameNamedViews.
    for (const Entry &entry : otherViews) {
        if (table == entry.table)
            return entry.view;
    }
    const bool sameNamed = std::any_of(sameNamedViews.begin(), sameNamedViews.end(),
                                       [&](QLatin1StringView name) { return table == name; });
    if (!sameNamed)
        return {};
    // "tbl_Role" loses its four prefix characters, which leaves "Role" and then gives "vw_Role".
    return QStringLiteral("vw_") + table.mid(tablePrefix.size());
}

ViewMapping strMapTableToView(const QString &strTable, TableList shown)
{
    // The view prefix is matched in any letter case. With tables shown, a view needs the list to
    // switch: "vw_Role" gives {"vw_Role", Views}. With views shown, the view is looked for as it
    // is.
    if (strTable.startsWith(QLatin1StringView("vw_"), Qt::CaseInsensitive)) {
        if (shown == TableList::Tables)
            return {strTable, TableList::Views};
        return {strTable, std::nullopt};
    }
    // In the tables list, a table is looked for under its own name, with no switch.
    if (shown == TableList::Tables)
        return {strTable, std::nullopt};
    const QString view = viewOfTable(strTable);
    if (!view.isEmpty())
        return {view, std::nullopt};
    // With views shown, a table without a view needs the tables list: "tbl_Alias" gives
    // {"tbl_Alias", Tables}, while "tbl_Role" gives {"vw_Role"} with no switch.
    return {strTable, TableList::Tables};
}

} // namespace navigation
