/*
 * Holds the data for the identifier lookups that need one query or none, and the two searches over
 * that data. Each simple case pairs the kinds it serves with a query prefix, an optional heading,
 * up to two labelled columns read from the first row, and a text for when no row comes back; the
 * caller appends the identifier and a closing quote to the prefix. Fixed cases map a kind straight
 * to a text, with no query. Both searches are linear and compare keys exactly, letter case
 * included, and return the first match. So the caller must upper-case the kind, and the order of
 * the entries decides any overlap.
 */
#include "navigation/simplecases.h"

#include <algorithm>

namespace navigation {

namespace {

using namespace Qt::StringLiterals;

// Short local names keep the table rows readable. Join::Plain is CaseLine's default, so it is
// never written out in the table.
constexpr Join OrEmpty = Join::OrEmpty;
// With NullSafe, a null description or domain still leaves its line in the text with nothing after
// the label, instead of dropping the whole text as Plain does.
constexpr Join NullSafe = Join::NullSafe;

// Each row reads as: keys, query prefix, heading, lines, not-found text. Unused key slots and an
// unused second line are left default, so their views are empty. For example, the "ROLE" row's
// query ends in "WHERE ObjectID='"; the identifier and "'" are appended, and the text shows the
// heading "Role" with "Name=" from RoleName and "Description=" from RoleDescription.
// "SMPPPROVIDER" leaves its column empty, so it reads the row's first column, TextName. Keep each
// key in one row only, because a later duplicate is never reached.
constexpr SimpleCase simpleCases[] = {
    {{"COS"_L1}, "select DisplayName from vw_COS WHERE ObjectID='"_L1, "Class of Service"_L1,
     {{{"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find COS for this ObjectID"_L1},
    {{"CREDENTIALPOLICY"_L1}, "SELECT DisplayName from tbl_CredentialPolicy WHERE ObjectID='"_L1,
     "Credential Policy"_L1, {{{"Display name="_L1, "DisplayName"_L1, OrEmpty}}},
     "(error) could not find the credential policy for this ObjectID"_L1},
    // The view the directory handlers are presented under holds their names.
    {{"DIRECTORYHANDLER"_L1}, "SELECT DisplayName from vw_DirectoryHandler WHERE ObjectID='"_L1,
     "Directory Handler"_L1, {{{"Display name="_L1, "DisplayName"_L1, OrEmpty}}},
     "(error) could not find the directory handler for this ObjectID"_L1},
    {{"DISTRIBUTIONLIST"_L1}, "select Alias, DisplayName from vw_DistributionList WHERE ObjectID='"_L1,
     "Distribution List"_L1,
     {{{"Alias="_L1, "Alias"_L1}, {"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find Distribution List for this ObjectID"_L1},
    {{"EXTERNALSERVICE"_L1}, "select DisplayName from vw_ExternalService WHERE ObjectID='"_L1,
     "External Service"_L1, {{{"Name="_L1, "DisplayName"_L1}}},
     "(error) could not find external service info for this ObjectID"_L1},
    {{"FOLDERINFO"_L1}, "select Name from tbl_FolderInfo WHERE FolderInfoObjectID='"_L1,
     "Folder Info"_L1, {{{"Name="_L1, "Name"_L1}}},
     "(error) could not find folder info for this ObjectID"_L1},
    {{"INTERVIEWHANDLER"_L1}, "select DisplayName from vw_InterviewHandler WHERE ObjectID='"_L1,
     "Interview handler"_L1, {{{"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find interview handler for this ObjectID"_L1},
    {{"LOCATION"_L1, "LOCATIONVMS"_L1},
     "select DisplayName from orviadirdb:tbl_Location WHERE ObjectID='"_L1, "Location"_L1,
     {{{"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find location for this ObjectID"_L1},
    {{"MAILBOXSTOREMAP"_L1}, "select DisplayName from tbl_MailboxStoreMap WHERE ObjectID='"_L1,
     "Mailbox store map"_L1, {{{"Name="_L1, "DisplayName"_L1}}},
     "(error) could not find mailbox store map for this ObjectID"_L1},
    {{"MEDIAPORTGROUP"_L1}, "select DisplayName from tbl_MediaPortGroup WHERE ObjectID='"_L1,
     "Media port group"_L1, {{{"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find the media port group entry for this ObjectID"_L1},
    {{"MEDIASWITCH"_L1}, "select DisplayName from tbl_MediaSwitch WHERE ObjectID='"_L1,
     "Media switch"_L1, {{{"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find media switch entry for this ObjectID"_L1},
    {{"MEDIASWITCHMANUFACTURER"_L1},
     "select DisplayName from tbl_MediaSwitchManufacturer WHERE ObjectID='"_L1,
     "Media switch manufacturer"_L1, {{{"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find media switch manufacturer entry for this ObjectID"_L1},
    {{"MEDIASWITCHMODEL"_L1}, "select DisplayName from tbl_MediaSwitchModel WHERE ObjectID='"_L1,
     "Media switch model"_L1, {{{"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find media switch model entry for this ObjectID"_L1},
    {{"MESSAGE"_L1}, "select Subject, Sender from OrviaMbxDb1:tbl_Message WHERE MessageObjectID='"_L1,
     "Message"_L1, {{{"Subject="_L1, "Subject"_L1}, {"Sender="_L1, "Sender"_L1}}},
     "(error) could not find tbl_Message entry for this ObjectID"_L1},
    {{"RESTRICTIONTABLE"_L1}, "select DisplayName from vw_RestrictionTable WHERE ObjectID='"_L1,
     "Restriction Table"_L1, {{{"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find Restriction Table for this ObjectID"_L1},
    {{"NOTIFICATIONDEVICE"_L1}, "select DisplayName from tbl_NotificationDevice WHERE ObjectID='"_L1,
     "Notification device"_L1, {{{"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find notification device for this ObjectID"_L1},
    {{"NOTIFICATIONMWI"_L1}, "select DisplayName from tbl_NotificationMWI WHERE ObjectID='"_L1,
     "Notification MWI"_L1, {{{"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find notification MWI for this ObjectID"_L1},
    {{"NOTIFICATIONRULE"_L1}, "select DisplayName from tbl_NotificationRule WHERE ObjectID='"_L1,
     "Notification rule"_L1, {{{"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find notification rule for this ObjectID"_L1},
    {{"PERSONALCONTACT"_L1}, "select DisplayName from tbl_PersonalContact WHERE ObjectID='"_L1,
     "Personal contact"_L1, {{{"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find personal contact for this ObjectID"_L1},
    {{"PHONENUMBER"_L1}, "select DisplayName, PhoneNumber from tbl_PhoneNumber WHERE ObjectID='"_L1,
     "Phone number"_L1,
     {{{"Display Name="_L1, "DisplayName"_L1}, {"Phone number="_L1, "PhoneNumber"_L1}}},
     "(error) could not find phone number entry for this ObjectID"_L1},
    {{"PRIVILEGE"_L1}, "select PrivilegeName from tbl_Privilege WHERE ObjectID='"_L1,
     "Privilege"_L1, {{{"Name="_L1, "PrivilegeName"_L1}}},
     "(error) could not find privilege for this ObjectID"_L1},
    {{"ROLE"_L1}, "select RoleName, RoleDescription from tbl_Role WHERE ObjectID='"_L1, "Role"_L1,
     {{{"Name="_L1, "RoleName"_L1}, {"Description="_L1, "RoleDescription"_L1}}},
     "(error) could not find Role for this ObjectID"_L1},
    {{"ROUTINGRULE"_L1}, "select DisplayName from vw_RoutingRule WHERE ObjectID='"_L1,
     "RoutingRule"_L1, {{{"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find rule for this ObjectID"_L1},
    {{"STREAMFILE"_L1}, "select FileName from tbl_StreamFile WHERE ObjectID='"_L1,
     "Stream file"_L1, {{{"File Name="_L1, "FileName"_L1}}},
     "(error) could not find Stream File for this ObjectID"_L1},
    {{"USERSUBSCRIBER"_L1, "SUBSCRIBER"_L1, "SUBSCRIBERSEARCH"_L1},
     "select tbl_user.DisplayName, tbl_alias.alias from tbl_User inner join tbl_Alias on "
     "tbl_alias.Object_GlobalUserObjectID=tbl_user.ObjectID WHERE tbl_user.Objectid='"_L1,
     "Subscriber"_L1, {{{"Display Name="_L1, "DisplayName"_L1}, {"Alias="_L1, "Alias"_L1}}},
     "(error) could not find subscriber for this ObjectID"_L1},
    {{"USERTEMPLATE"_L1}, "select Alias, DisplayName from VW_UserTemplate WHERE ObjectID='"_L1,
     "User template"_L1, {{{"Alias="_L1, "Alias"_L1}, {"Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find user template for this ObjectID"_L1},
    {{"WAVEFORMAT"_L1}, "select FormatName from VW_WaveFormat WHERE ObjectID='"_L1,
     "Wave Format"_L1, {{{"FormatName="_L1, "FormatName"_L1}}},
     "(error) could not find WaveFormat for this ObjectID"_L1},
    {{"VMSSERVER"_L1}, "select ServerName, IPAddress from VW_VMSServer WHERE ObjectID='"_L1,
     "VMS Server"_L1, {{{"Server name="_L1, "ServerName"_L1}, {"IP="_L1, "IPAddress"_L1}}},
     "(error) could not find VMSServer for this ObjectID"_L1},
    {{"VMSROLE"_L1}, "select RoleName from VW_VMSRole WHERE ObjectID='"_L1, "VMS Role"_L1,
     {{{"Name="_L1, "RoleName"_L1}}}, "(error) could not find VMSRole for this ObjectID"_L1},
    {{"VMSTEMPLATE"_L1}, "select TemplateName from VW_VMSTemplate WHERE ObjectID='"_L1,
     "VMS Template"_L1, {{{"Name="_L1, "TemplateName"_L1}}},
     "(error) could not find VMSTemplate for this ObjectID"_L1},
    {{"MEDIAPORT"_L1}, "select DisplayName from VW_MediaPort WHERE ObjectID='"_L1,
     "Media Port"_L1, {{{"Display name="_L1, "DisplayName"_L1}}},
     "(error) could not find MediaPort for this ObjectID"_L1},
    {{"TASKPERIODIC"_L1}, "select ClassName from VW_TaskPeriodic WHERE ObjectID='"_L1,
     "Task Periodic"_L1, {{{"Name="_L1, "ClassName"_L1}}},
     "(error) could not find TaskPeriodic for this ObjectID"_L1},
    {{"SEARCHSPACE"_L1}, "select Description, Name from vw_SearchSpace WHERE ObjectID='"_L1,
     "Search Space"_L1,
     {{{"Name="_L1, "Name"_L1}, {"Description="_L1, "Description"_L1, NullSafe}}},
     "(error) could not find search space for this ObjectID"_L1},
    {{"SEARCHSPACEPARTITION"_L1},
     "select PartitionName, SearchSpaceName from vw_SearchSpaceMember WHERE ObjectID='"_L1,
     "Search Space Partition"_L1,
     {{{"Name="_L1, "PartitionName"_L1}, {"Search Space="_L1, "SearchSpaceName"_L1}}},
     "(error) could not find search space for this ObjectID"_L1},
    {{"PARTITION"_L1}, "select Name, Description from vw_Partition WHERE ObjectID='"_L1,
     "Partition"_L1,
     {{{"Name="_L1, "Name"_L1}, {"Description="_L1, "Description"_L1, NullSafe}}},
     "(error) could not find partition for this ObjectID"_L1},
    {{"SMTPSERVER"_L1}, "select DisplayName, DomainName from vw_smtpserver WHERE ObjectID='"_L1,
     "SMTP Server"_L1,
     {{{"Name="_L1, "DisplayName"_L1}, {"Domain="_L1, "DomainName"_L1, NullSafe}}},
     "(error) could not find smtp server for this ObjectID"_L1},
    {{"KEYMAPFILE"_L1},
     "select FileName, ConversationName from vw_keymapfile WHERE ObjectID='"_L1,
     "Key map file"_L1,
     {{{"File name="_L1, "FileName"_L1}, {"Conversation name="_L1, "ConversationName"_L1}}},
     "(error) could not find key map file for this ObjectID"_L1},
    {{"REMOTENETWORK"_L1},
     "select DisplayName, localidentity from vw_RemoteNetwork WHERE ObjectID='"_L1,
     "Remote network"_L1,
     {{{"Display name="_L1, "DisplayName"_L1}, {"Local identity="_L1, "LocalIdentity"_L1}}},
     "(error) could not find remote network for this ObjectID"_L1},
    {{"MEDIAREMOTESERVICE"_L1},
     "select DisplayName, HostorIPAddress from vw_MediaRemoteService WHERE ObjectID='"_L1,
     "Media remote service"_L1,
     {{{"Display name="_L1, "DisplayName"_L1, NullSafe},
       {"Host Address="_L1, "HostOrIPAddress"_L1}}},
     "(error) could not find media remote service for this ObjectID"_L1},
    {{"MEDIAPORTGROUPTEMPLATE"_L1},
     "select TemplateNameDefault from vw_MediaPortGroupTemplate WHERE ObjectID='"_L1,
     "Media port group template"_L1, {{{"Name="_L1, "TemplateNameDefault"_L1, NullSafe}}},
     "(error) could not find media port group template for this ObjectID"_L1},
    {{"RTPCODECDEF"_L1}, "select DisplayName from vw_RTPCodecDef WHERE ObjectID='"_L1,
     "RTP Codec definition"_L1, {{{"Display name="_L1, "DisplayName"_L1, NullSafe}}},
     "(error) could not find codec definition for this ObjectID"_L1},
    {{"MESSAGEAGINGPOLICY"_L1},
     "select DisplayName from OrviaDirDB:vw_MessageAgingPolicy WHERE ObjectID='"_L1,
     "Message aging policy"_L1, {{{"Display name="_L1, "DisplayName"_L1, NullSafe}}},
     "(error) could not find message aging policy for this ObjectID"_L1},
    {{"ENCRYPTIONKEY"_L1}, "select Certificate from vw_EncryptionKey WHERE ObjectID='"_L1,
     "Encryption key"_L1, {{{"Certificate="_L1, "certificate"_L1, NullSafe}}},
     "(error) could not find encryption key for this ObjectID"_L1},

    // Texts without a heading line.
    {{"MENUENTRY"_L1},
     "select vw_MenuEntry.touchtonekey, vw_Handler.DisplayName FROM vw_MenuEntry INNER JOIN "
     "vw_Handler on vw_MenuEntry.CallHandlerObjectID=vw_Handler.ObjectID WHERE "
     "vw_MenuEntry.ObjectID='"_L1,
     {},
     {{{"Menu entry key: "_L1, "touchtonekey"_L1}, {"Owner Display Name="_L1, "DisplayName"_L1}}},
     "(error) could not find menu entry data for this ObjectID"_L1},
    {{"SERVICE"_L1}, "select DisplayName from vw_service WHERE ObjectID='"_L1, {},
     {{{"Service="_L1, "DisplayName"_L1}}},
     "(error) could not find service for this ObjectID"_L1},
    {{"SMPPPROVIDER"_L1}, "select TextName from vw_smppprovider WHERE ObjectID='"_L1, {},
     {{{"SMPP Provider Server="_L1, {}}}},
     "(error) could not find SMPPProvider for this ObjectID"_L1},
    {{"MAILBOX"_L1},
     "select OrviaDirDB:vw_User.Alias FROM OrviaDirDB:vw_Mailbox INNER JOIN OrviaDirDB:vw_User On "
     "OrviaDirDB:vw_Mailbox.UserObjectId=OrviaDirDB:vw_User.ObjectID WHERE "
     "OrviaDirDB:vw_Mailbox.MailboxID='"_L1,
     {}, {{{"Mailbox:"_L1, "Alias"_L1, NullSafe}}},
     "(error) could not find mailbox for this ObjectID"_L1},
};

// A kind that is answered by a fixed text alone, with no query behind it.
struct FixedCase {
    // Upper case, compared exactly with the caller's key.
    QLatin1StringView key;
    // Handed back as it stands, converted to QString.
    QLatin1StringView text;
};

// fixedCaseText searches this list on its own, apart from simpleCases. "FOLDER" here and
// "FOLDERINFO" there are different keys, because matching is exact.
constexpr FixedCase fixedCases[] = {
    {"ACCOUNTLOCKOUT"_L1, "Account lockout policy"_L1},
    {"APPLICATION"_L1, "Application: Not currently used."_L1},
    {"POLICY"_L1, "Security policy"_L1},
    {"VMCLUSTER"_L1, "VM cluster"_L1},
    {"ALIAS"_L1, "Alias mapping"_L1},
    {"FEEDEROBJECTCHANGE"_L1, "Feeder object change event"_L1},
    {"FOLDER"_L1, "Message folder"_L1},
};

} // namespace

// Searches every key slot of every row, top to bottom. For example "SUBSCRIBERSEARCH" finds the
// row whose third slot holds it, while "subscriber" in lower case finds nothing.
const SimpleCase *simpleCase(const QString &key)
{
    // The table order decides the result: the first row holding the key wins.
    for (const SimpleCase &entry : simpleCases) {
        // Empty slots are skipped. Otherwise an empty key would match the first row that has a
        // spare slot, the "COS" row, and would run that row's query.
        if (std::any_of(entry.keys.begin(), entry.keys.end(),
                        [&](QLatin1StringView name) { return !name.isEmpty() && key == name; }))
            return &entry;
    }
    // Null tells the caller that no single-query case serves the kind. A returned pointer points
    // into the static table, so it stays valid for the life of the program.
    return nullptr;
}

// Uses the same exact, first-match search over fixedCases. For example "POLICY" gives "Security
// policy".
QString fixedCaseText(const QString &key)
{
    for (const FixedCase &entry : fixedCases) {
        // The comparison is exact, so the kind must already be upper-cased, as in the table.
        if (key == entry.key)
            return entry.text;
    }
    // An empty result means there is no fixed text. The caller cannot tell an unknown key from one
    // mapped to empty text, and no entry here has empty text.
    return {};
}

} // namespace navigation
