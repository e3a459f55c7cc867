/*
 * Fills the dynamic and report databases with the records a running server leaves behind, drawn
 * from the shared World: its random source and its users, ports, handlers and notification
 * devices. addActivity calls five writers; each opens its own inserters on world.handle and picks
 * from World lists that must already be filled. Times are counted back in seconds from demoNow,
 * and world.large scales the row counts.
 */
#include "demoserver/content/activity.h"

#include "demoserver/content/inserter.h"
#include "demoserver/content/landmarks.h"
#include "demoserver/content/timestamp.h"
#include "demoserver/content/world.h"

namespace demo::content {

namespace {

void addPortState(World &world)
{
    Random &random = world.random;
    Inserter ports(world.handle, "orviadyndb.tbl_PortStatus",
                   {"MediaPortObjectID", "State", "CallerANI", "Conversation", "StateChanged"});
    Inserter sessions(world.handle, "orviadyndb.tbl_ActiveSession",
                      {"ObjectID", "UserObjectID", "MediaPortObjectID", "StartTime", "Conversation"});
    for (const std::string &port : world.ports) {
        // State 0 is drawn first, then 2 or 3 from the rest; only state 2 counts as busy and gets
        // a caller number, the PHGreeting conversation and an active session row.
        const int state = random.chance(70) ? 0 : random.chance(90) ? 2 : 3;
        const bool busy = state == 2;
        // The caller is a 0 followed by a nine-digit draw, such as 0412345678; idle ports pass an
        // empty string.
        const std::string caller = busy ? "0" + std::to_string(random.between(300000000, 899999999)) : std::string();
        ports.add({port, state, optional(caller), busy ? Value("PHGreeting") : Value(nullptr),
                   timestamp(demoNow - random.between(5, 7200))});
        // The session has a random user or a null user column, and started up to 600 seconds
        // before demoNow.
        if (busy)
            sessions.add({random.guid(), random.chance(50) ? Value(random.pick(world.users).id) : Value(nullptr), port,
                          timestamp(demoNow - random.between(5, 600)), random.chance(50) ? "SubMenu" : "PHGreeting"});
    }
}

void addQueues(World &world)
{
    Random &random = world.random;
    Inserter lamps(world.handle, "orviadyndb.tbl_MwiRequest",
                   {"ObjectID", "UserObjectID", "Extension", "MwiOn", "RequestTime", "Status", "Attempts"});
    Inserter queue(world.handle, "orviadyndb.tbl_NotificationQueue",
                   {"ObjectID", "NotificationDeviceObjectID", "UserObjectID", "QueueTime", "NextAttempt", "Attempts", "Status"});
    Inserter counts(world.handle, "orviadyndb.tbl_MessageCount",
                    {"UserObjectID", "NewVoice", "NewUrgent", "Saved", "LastUpdate"});
    for (const Person &person : world.users) {
        // fresh counts new voice messages; the urgent count can be 1 only when fresh is above
        // zero, and a lamp request's MwiOn follows the same test, so no request lights the lamp
        // for a box without new messages.
        const int fresh = random.between(0, 6);
        counts.add({person.id, fresh, fresh > 0 && random.chance(20) ? 1 : 0, random.between(0, 12),
                    timestamp(demoNow - random.between(60, 5 * 86400))});
        if (random.chance(3))
            lamps.add({random.guid(), person.id, person.extension, fresh > 0, timestamp(demoNow - random.between(1, 600)),
                       random.chance(70) ? 0 : 2, random.between(0, 4)});
    }
    // Queue entries are not tied to the message counts: 400 in a large world, 12 otherwise, each
    // for a random user and device.
    const int waiting = world.large ? 400 : 12;
    for (int index = 0; index < waiting; ++index) {
        const Person &person = random.pick(world.users);
        // NextAttempt is always 300 seconds after QueueTime.
        const qint64 queued = demoNow - random.between(10, 3600);
        queue.add({random.guid(), random.pick(world.notificationDevices), person.id, timestamp(queued),
                   timestamp(queued + 300), random.between(0, 3), random.chance(80) ? 0 : 2});
    }
    Inserter licenses(world.handle, "orviadyndb.tbl_LicenseUsage", {"FeatureName", "Licensed", "InUse", "LastChecked"});
    // Licensed figures are fixed while InUse comes from the world's own counts.
    licenses.add({"Ports", 48, static_cast<qint64>(world.ports.size()), timestamp(demoNow - 1800)});
    licenses.add({"Mailboxes", world.large ? 50000 : 5000, static_cast<qint64>(world.users.size()), timestamp(demoNow - 1800)});
    licenses.add({"SpeechRecognition", 8, 2, timestamp(demoNow - 1800)});
    licenses.add({"TextToSpeech", 8, 0, timestamp(demoNow - 1800)});
}

void addCallHistory(World &world)
{
    Random &random = world.random;
    Inserter calls(world.handle, "orviarptdb.tbl_CallHistory",
                   {"RecordID", "CallStartTime", "CallEndTime", "CallDate", "DurationSeconds", "Direction", "CallType",
                    "CallerANI", "DialedNumber", "RedirectingNumber", "MediaPortObjectID", "UserObjectID",
                    "HandlerObjectID", "DisconnectReason", "BytesRecorded"});
    const qint64 count = world.large ? 1000000 : 5000;
    const qint64 span = 90 * 86400;
    for (qint64 record = 1; record <= count; ++record) {
        // Records spread evenly over the 90 days before demoNow, plus below(60) seconds of jitter:
        // with 5000 records, record 1 starts 7774445 seconds back and record 5000 at demoNow.
        // record * span is qint64 because for a million records it reaches 7.776e12.
        const qint64 start = demoNow - span + record * span / count + random.below(60);
        const int duration = random.between(4, 600);
        // Type 0 when the first below(10) is under 5, type 1 when a second draw is under 7, else 2
        // or 3; only type 2 is outgoing, with no caller and a dialled 0170 number, while incoming
        // calls dial 1000.
        const int type = random.below(10) < 5 ? 0 : random.below(10) < 7 ? 1 : random.chance(50) ? 2 : 3;
        const bool outgoing = type == 2;
        const Person &person = random.pick(world.users);
        // Only incoming calls may leave a message, and only those record bytes: 8000 per second,
        // so a 30-second message stores 240000.
        const bool message = !outgoing && random.chance(30);
        // Type 1 records the person's extension as the redirecting number; type 0 is handled by a
        // random call handler, all others by the person's own handler.
        calls.add({record, timestamp(start), timestamp(start + duration), datestamp(start), duration, outgoing ? 1 : 0,
                   type, outgoing ? Value(nullptr) : Value("0" + std::to_string(random.between(300000000, 899999999))),
                   outgoing ? Value("0170" + std::to_string(random.between(1000000, 9999999))) : Value("1000"),
                   type == 1 ? Value(person.extension) : Value(nullptr), random.pick(world.ports), person.id,
                   type == 0 ? Value(random.pick(world.callHandlers)) : Value(person.handler),
                   random.below(10) < 8 ? 0 : random.below(3) + 1,
                   message ? static_cast<qint64>(duration) * 8000 : qint64(0)});
    }
}

void addUsage(World &world)
{
    Random &random = world.random;
    Inserter ports(world.handle, "orviarptdb.tbl_PortUsage",
                   {"MediaPortObjectID", "IntervalStart", "Calls", "SecondsInUse", "Utilisation"});
    // Rounds demoNow down to a whole hour, then writes 168 hourly rows per port ending an hour
    // before it: if demoNow % 3600 is 1000, lastHour is 1000 seconds earlier.
    const qint64 lastHour = demoNow - demoNow % 3600;
    for (const std::string &port : world.ports) {
        for (int hour = 1; hour <= 7 * 24; ++hour) {
            const qint64 start = lastHour - hour * 3600;
            // Hours 8 to 17 of the day, counted in whole hours of the time scale, are busy and may
            // reach 3000 seconds in use; other hours stay at 300 or less.
            const int busyHour = (start / 3600) % 24 >= 8 && (start / 3600) % 24 < 18;
            const int seconds = random.between(0, busyHour ? 3000 : 300);
            // Calls assume 90 seconds each, and Utilisation is a percentage cut to two decimals in
            // integer arithmetic: 1800 seconds gives 1800 * 10000 / 3600 = 5000, then 50.0.
            ports.add({port, timestamp(start), seconds / 90, seconds, static_cast<double>(seconds * 10000 / 3600) / 100.0});
        }
    }
    Inserter mailboxes(world.handle, "orviarptdb.tbl_MailboxUsage",
                       {"UserObjectID", "ReportDate", "MessagesReceived", "MessagesStored", "StoredBytes"});
    // A large world writes 3 days per user, otherwise 7, oldest day first.
    const int days = world.large ? 3 : 7;
    for (const Person &person : world.users) {
        int stored = random.between(0, 20);
        for (int day = days; day >= 1; --day) {
            const int received = random.between(0, 5);
            // stored carries over from day to day, adding what arrived less a random part of it.
            stored += received - random.between(0, received);
            mailboxes.add({person.id, datestamp(demoNow - day * 86400), received, stored,
                           static_cast<qint64>(stored) * random.between(40000, 400000)});
        }
    }
}

void addAudit(World &world)
{
    Random &random = world.random;
    Inserter audit(world.handle, "orviarptdb.tbl_AuditLog",
                   {"RecordID", "EventTime", "AuditAlias", "AuditComponent", "ProcedureName", "DatabaseName",
                    "TargetObjectID", "Description"});
    const char *const procedures[] = {"csp_UserModifyDisplayName", "csp_CredentialReset", "csp_GreetingModify",
                                      "csp_ConfigurationModifyLong", "csp_MenuEntryModify", "csp_UserCreate"};
    for (int record = 1; record <= 200; ++record) {
        const Person &person = random.pick(world.users);
        const char *procedure = random.pick(procedures);
        // Record 200 is the newest: EventTime steps back three hours per record plus below(3600)
        // seconds, so record 1 lies about 597 hours before demoNow.
        audit.add({record, timestamp(demoNow - (200 - record) * 3 * 3600 - random.below(3600)),
                   random.chance(70) ? "EXAMPLE-admin" : "EXAMPLE-helpdesk",
                   random.chance(80) ? "WebAdmin" : "TAVLO", procedure, "orviadirdb", person.id,
                   std::string(procedure) + " for " + person.alias});
    }
    Inserter reports(world.handle, "orviarptdb.tbl_ReportDefinition",
                     {"ObjectID", "ReportName", "Description", "QueryText", "LastRun"});
    reports.add({random.guid(), "Calls per Day", "Incoming and outgoing calls for each day.",
                 "select CallDate, Direction, count(*) from tbl_CallHistory group by CallDate, Direction",
                 timestamp(demoNow - 86400)});
    reports.add({random.guid(), "Port Usage", "Busiest hours of each port.",
                 "select MediaPortObjectID, IntervalStart, Utilisation from tbl_PortUsage order by Utilisation desc",
                 timestamp(demoNow - 7 * 86400)});
    // Mailbox Growth has never run, so its LastRun is null.
    reports.add({random.guid(), "Mailbox Growth", "Mailboxes that grew most in the last week.",
                 "select UserObjectID, max(StoredBytes) - min(StoredBytes) from tbl_MailboxUsage group by UserObjectID",
                 nullptr});
    reports.add({random.guid(), "Changes by Administrator", "Who changed what through the stored procedures.",
                 "select AuditAlias, ProcedureName, count(*) from tbl_AuditLog group by AuditAlias, ProcedureName",
                 timestamp(demoNow - 2 * 86400)});
}

} // namespace

void addActivity(World &world)
{
    // The writers share world.random, so their order decides which draws each one gets.
    addPortState(world);
    addQueues(world);
    addCallHistory(world);
    addUsage(world);
    addAudit(world);
}

} // namespace demo::content
