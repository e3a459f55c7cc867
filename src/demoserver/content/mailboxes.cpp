/*
 * Fills three mailbox store databases and the directory map that points each user at one of them.
 * addMailboxes first writes the store rows, then builds one Store of table inserters per database
 * and seeds its folder kinds and quotas through addStoreBasics. addStoreBasics must run before any
 * mailbox is added, because addMailbox reads store.quotas. Every user then gets a mailbox with
 * four folders from addMailbox, and addMessages and addSentMessage file messages under the folder
 * ids it returns. The folder-kind ids in Shared are made once and reused in all three stores.
 */
#include "demoserver/content/mailboxes.h"

#include "demoserver/content/inserter.h"
#include "demoserver/content/landmarks.h"
#include "demoserver/content/names.h"
#include "demoserver/content/timestamp.h"
#include "demoserver/content/world.h"

#include <array>
#include <memory>

namespace demo::content {

namespace {

// The values index every four-element folder array here, so their order must match the names in
// addStoreBasics and the loop in addMailbox.
enum Folder { inbox = 0, saved = 1, deleted = 2, sent = 3 };

// Groups the inserters of one mailbox database. Each table name is the database name plus a table
// suffix, so the same columns are written to three databases. quotas stays empty until
// addStoreBasics fills it.
struct Store {
    Store(sqlite3 *handle, const std::string &database)
        : mailboxes(handle, database + ".tbl_Mailbox",
                    {"ObjectID", "UserObjectID", "AgingPolicyObjectID", "QuotaObjectID", "Undeletable",
                     "CreationTime", "LastAccessTime"}),
          folders(handle, database + ".tbl_Folder", {"ObjectID", "MailboxObjectID", "FolderInfoObjectID"}),
          messages(handle, database + ".tbl_Message",
                   {"MessageObjectID", "MailboxObjectID", "FolderObjectID", "MessageType", "Subject", "Sender",
                    "SenderDisplayName", "CallerANI", "ArrivalTime", "CreationTime", "ModificationTime",
                    "Duration", "ByteSize", "Priority", "Sensitivity", "Seen", "Deleted", "Delivered",
                    "Dispatch", "Notified", "ReadReceiptRequested", "ReadReceiptSent", "Secure", "Transcript"}),
          recipients(handle, database + ".tbl_MessageRecipient",
                     {"ObjectID", "MessageObjectID", "RecipientAddress", "RecipientType"}),
          attachments(handle, database + ".tbl_Attachment",
                      {"ObjectID", "MessageObjectID", "FileName", "ContentType", "ByteSize", "Duration", "Content"})
    {
    }

    Inserter mailboxes, folders, messages, recipients, attachments;
    std::array<std::string, 3> quotas;
};

// The four folder-kind ids are shared by all stores, so a folder kind has the same id in every
// database.
struct Shared {
    std::array<std::string, 4> folderKinds;
};

void addStoreBasics(World &world, Store &store, const std::string &database, const Shared &shared)
{
    // FolderType is the loop index, which lines up with the Folder enum, so folders[saved] in any
    // mailbox points at a folder of kind "Saved".
    Inserter folderInfo(world.handle, database + ".tbl_FolderInfo", {"FolderInfoObjectID", "Name", "FolderType"});
    const char *const names[] = {"Inbox", "Saved", "Deleted Items", "Sent Items"};
    for (int kind = 0; kind < 4; ++kind)
        folderInfo.add({shared.folderKinds[static_cast<size_t>(kind)], names[kind], kind});
    Inserter quotas(world.handle, database + ".tbl_Quota", {"QuotaObjectID", "Receive", "Send", "Warning"});
    // Each row gives Receive, Send and Warning for one quota. The row index is the quota index
    // that addMailboxes picks per class of service.
    const int sizes[][3] = {{51200, 40960, 46080}, {204800, 163840, 184320}, {10240, 0, 8192}};
    for (size_t index = 0; index < 3; ++index) {
        store.quotas[index] = world.random.guid();
        quotas.add({store.quotas[index], sizes[index][0], sizes[index][1], sizes[index][2]});
    }
}

void addMessages(World &world, Store &store, const std::string &mailbox, const std::array<std::string, 4> &folders,
                 int count)
{
    Random &random = world.random;
    for (int index = 0; index < count; ++index) {
        const std::string id = random.guid();
        // The chance calls are tried in order, so type 0 wins whenever the first succeeds, and
        // type 3 is left only when all three fail. Below, type 0 gets a duration and transcript,
        // type 1 a fax attachment and type 2 possibly a text note.
        const int type = random.chance(80) ? 0 : random.chance(30) ? 1 : random.chance(70) ? 2 : 3;
        const bool fromUser = random.chance(60);
        std::string sender, senderName, caller, subject;
        // A sender is either a directory user, addressed by alias, or an outside caller whose
        // number also serves as the sender address.
        if (fromUser) {
            const Person &person = random.pick(world.users);
            sender = person.alias + "@example.org";
            senderName = person.displayName;
            subject = (type == 2 ? std::string(random.pick(names::subjects())) : "Voice message from " + senderName);
        } else {
            // Builds a number such as "045 123456" from a two-digit area part drawn as 45 and a
            // local part drawn as 123456.
            caller = "0" + std::to_string(random.between(30, 89)) + " " + std::to_string(random.between(100000, 9999999));
            sender = caller;
            if (random.chance(50))
                senderName = std::string(random.pick(names::companies()));
            subject = type == 1 ? "Fax from " + caller : "Message from " + caller;
        }
        const bool isDeleted = random.chance(10);
        // Deleted messages always count as seen, so the deleted folder never holds unread mail.
        const bool isSeen = isDeleted || random.chance(60);
        // Deleted messages go to the deleted folder. Seen ones go to saved or inbox at random, and
        // unseen ones stay in the inbox. The sent folder is never chosen here.
        const Folder folder = isDeleted ? deleted : isSeen && random.chance(50) ? saved : inbox;
        // Offsets are in seconds, so arrival lies between one minute and sixty days before
        // demoNow.
        const qint64 arrived = demoNow - random.between(60, 60 * 86400);
        // duration is in milliseconds, because the creation time divides it by 1000. A duration of
        // 30000 gives a creation time 32 seconds before arrival and a byte size of 240044.
        const int duration = type == 0 ? random.between(2000, 180000) : 0;
        const int priority = random.chance(10) ? 2 : random.chance(5) ? 0 : 1;
        const bool receipt = random.chance(5);
        // Values follow the tbl_Message column order. The modification time equals arrival for
        // unseen messages and lies up to a day later for seen ones. ReadReceiptSent is set only
        // when a receipt was requested and the message was seen. A transcript is written only for
        // type 0, and it says "a caller" when no sender name was found.
        store.messages.add({id, mailbox, folders[folder], type, subject, sender, optional(senderName),
                            optional(caller), timestamp(arrived), timestamp(arrived - duration / 1000 - 2),
                            timestamp(arrived + (isSeen ? random.between(60, 86400) : 0)), duration,
                            type == 0 ? duration * 8 + 44 : random.between(2000, 90000), priority,
                            random.chance(5) ? random.between(1, 3) : 0, isSeen, isDeleted, true,
                            random.chance(2), random.chance(70), receipt, receipt && isSeen, random.chance(3),
                            type == 0 && random.chance(20) ? Value("Hello, this is " + (senderName.empty() ? std::string("a caller") : senderName)
                                                                   + ". Please call me back when you can. Thanks.")
                                                           : Value(nullptr)});
        // Every fax gets a TIFF attachment row without content. Only some type 2 messages get an
        // inline text note.
        if (type == 1)
            store.attachments.add({random.guid(), id, "fax.tif", "image/tiff", random.between(20000, 90000), nullptr,
                                   nullptr});
        else if (type == 2 && random.chance(30))
            store.attachments.add({random.guid(), id, "note.txt", "text/plain", 42, nullptr,
                                   QByteArray("Please find the figures in the shared folder.")});
    }
}

// Adds one voice message from the person to the given folder. The message is already seen and
// delivered, and was sent between an hour and thirty days ago. It always has one recipient of type
// 0, a random user, and sometimes the team-leads list as type 1.
void addSentMessage(World &world, Store &store, const Person &person, const std::string &folder)
{
    Random &random = world.random;
    const std::string id = random.guid();
    const qint64 sentAt = demoNow - random.between(3600, 30 * 86400);
    const int duration = random.between(5000, 60000);
    store.messages.add({id, person.mailbox, folder, 0, "Voice message from " + person.displayName,
                        person.alias + "@example.org", person.displayName, nullptr, timestamp(sentAt),
                        timestamp(sentAt - 60), timestamp(sentAt), duration, duration * 8 + 44, 1, 0, true, false,
                        true, false, false, false, false, false, nullptr});
    store.recipients.add({random.guid(), id, random.pick(world.users).alias + "@example.org", 0});
    if (random.chance(30))
        store.recipients.add({random.guid(), id, "teamleadslist@example.org", 1});
}

// Writes the mailbox row and one folder per kind. It returns the folder ids indexed by Folder, so
// callers can file messages by kind.
std::array<std::string, 4> addMailbox(World &world, Store &store, const Shared &shared, const std::string &mailbox,
                                      const std::string &user, const std::string &quota)
{
    Random &random = world.random;
    store.mailboxes.add({mailbox, user, landmarks::defaultAgingPolicy, quota, random.chance(2) ? 1 : 0,
                         timestamp(demoNow - random.between(30, 1000) * 86400),
                         timestamp(demoNow - random.between(60, 20 * 86400))});
    std::array<std::string, 4> folders;
    for (size_t kind = 0; kind < 4; ++kind) {
        folders[kind] = random.guid();
        store.folders.add({folders[kind], mailbox, shared.folderKinds[kind]});
    }
    return folders;
}

} // namespace

// Requires world.users and world.classesOfService to be filled already, since index 3 of the
// classes is read when choosing quotas.
void addMailboxes(World &world)
{
    Random &random = world.random;
    const char *const databases[] = {"orviambxdb1", "orviambxdb2", "orviambxdb3"};
    const char *const storeIds[] = {landmarks::mailboxStore1, landmarks::mailboxStore2, landmarks::mailboxStore3};

    Inserter stores(world.handle, "orviadirdb.tbl_MailboxStoreMap",
                    {"ObjectID", "DisplayName", "MailDatabase", "ServerName", "MaxSizeMB", "IsEnabled", "CreationTime"});
    // The third store has its own server name and is disabled. Creation times step from 1000 to
    // 600 days ago.
    for (int index = 0; index < 3; ++index)
        stores.add({storeIds[index], "Mailbox Store " + std::to_string(index + 1), databases[index],
                    index == 2 ? "vm-hq02" : "vm-hq01", 102400, index == 2 ? 0 : 1,
                    timestamp(demoNow - (1000 - index * 200) * 86400)});

    Shared shared;
    for (std::string &kind : shared.folderKinds)
        kind = random.guid();
    // Each Store lives on the heap, so growing the vector never moves one.
    std::vector<std::unique_ptr<Store>> storeTables;
    for (const char *database : databases) {
        storeTables.push_back(std::make_unique<Store>(world.handle, database));
        addStoreBasics(world, *storeTables.back(), database, shared);
    }

    Inserter map(world.handle, "orviadirdb.tbl_MailboxMap",
                 {"MailboxID", "UserObjectID", "MailboxStoreObjectID", "CreationTime"});
    for (const Person &person : world.users) {
        // person.store must be 0, 1 or 2, because it indexes both storeTables and storeIds.
        Store &store = *storeTables[static_cast<size_t>(person.store)];
        map.add({person.mailbox, person.id, storeIds[person.store],
                 timestamp(demoNow - random.between(30, 1000) * 86400)});
        // Executives (classesOfService[1]) get the second quota and the guest class ([3]) the
        // third; everyone else gets the first. This relies on the order that addClassesOfService
        // stores.
        const size_t quota = person.cos == world.classesOfService[1] ? 1 : person.cos == world.classesOfService[3] ? 2 : 0;
        const auto folders = addMailbox(world, store, shared, person.mailbox, person.id, store.quotas[quota]);
        // The first user, the fixed example subscriber, always gets exactly twelve messages. Other
        // users get a random count, drawn from a smaller range in a large world.
        const int count = &person == &world.users.front() ? 12 : world.large ? random.between(0, 10) : random.between(0, 16);
        addMessages(world, store, person.mailbox, folders, count);
        if (random.chance(world.large ? 5 : 25))
            addSentMessage(world, store, person, folders[sent]);
    }
    // The third store still holds the mailbox of a user deleted from the directory.
    Store &third = *storeTables[2];
    // The orphan mailbox gets no tbl_MailboxMap row, only its store rows and three messages.
    const auto folders = addMailbox(world, third, shared, landmarks::orphanMailbox, landmarks::deletedUser, third.quotas[0]);
    addMessages(world, third, landmarks::orphanMailbox, folders, 3);
}

} // namespace demo::content
