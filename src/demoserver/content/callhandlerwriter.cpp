/*
 * Writes one call handler with everything that hangs off it: the base handler row, the call
 * handler row, seven greetings with optional recordings, menu keys, three transfer rules and the
 * call actions these point at. action() creates each call action first so its new guid can go into
 * the row that refers to it. addHandler() writes only the base row and, through the Addressing
 * member, the extension, and is public for handler kinds that need nothing more.
 */
#include "demoserver/content/callhandlerwriter.h"

#include "demoserver/content/landmarks.h"
#include "demoserver/content/timestamp.h"
#include "demoserver/content/world.h"

namespace demo::content {

namespace {

Value orNull(const std::string &text)
{
    return optional(text);
}

} // namespace

CallHandlerWriter::CallHandlerWriter(World &world)
    : world_(world),
      handlers_(world.handle, "orviadirdb.tbl_Handler",
                {"ObjectID", "DisplayName", "ObjectType", "LocationObjectID", "PartitionObjectID",
                 "LanguageCode", "TimeZoneObjectID", "CreationTime"}),
      callHandlers_(world.handle, "orviadirdb.tbl_CallHandler",
                    {"ObjectID", "IsPrimary", "IsTemplate", "Recipient_GlobalUserObjectID",
                     "Recipient_DistributionListObjectID", "AfterMessageCallActionObjectID",
                     "ScheduleSetObjectID", "TemplateObjectID", "MaxMsgLength", "SendUrgentMsg", "EditMsg"}),
      greetings_(world.handle, "orviadirdb.tbl_Greeting",
                 {"CallHandlerObjectID", "GreetingType", "Enabled", "PlayWhat",
                  "AfterGreetingCallActionObjectID", "TimeExpires", "PlayRecordMessagePrompt", "Reprompts",
                  "RepromptDelay", "IgnoreDigits"}),
      recordings_(world.handle, "orviadirdb.tbl_GreetingStreamFile",
                  {"CallHandlerObjectID", "GreetingType", "LanguageCode", "StreamFileObjectID"}),
      actions_(world.handle, "orviadirdb.tbl_CallAction",
               {"ObjectID", "Action", "TargetConversation", "TargetHandlerObjectID"}),
      menu_(world.handle, "orviadirdb.tbl_MenuEntry",
            {"ObjectID", "CallHandlerObjectID", "TouchtoneKey", "CallActionObjectID", "Locked"}),
      transfers_(world.handle, "orviadirdb.tbl_TransferOption",
                 {"ObjectID", "CallHandlerObjectID", "TransferOptionType", "Enabled", "TransferToExtension",
                  "Extension", "TransferType", "RingsToWait", "TimeExpires"}),
      addressing_(world)
{
}

std::string CallHandlerWriter::action(int action, const char *conversation, const std::string &target)
{
    // Each call writes a new action row, even for arguments seen before.
    const std::string id = world_.random.guid();
    actions_.add({id, action, conversation ? Value(conversation) : Value(nullptr), orNull(target)});
    return id;
}

void CallHandlerWriter::addHandler(const std::string &id, const std::string &displayName, int objectType,
                                   const std::string &partition, const std::string &extension)
{
    Random &random = world_.random;
    // Language is 1033 or else 1031, the time zone is always world.timeZones[0], which must not be
    // empty, and creation lies 20 to 1000 days back.
    handlers_.add({id, displayName, objectType, landmarks::localLocation, partition,
                   random.chance(90) ? 1033 : 1031, world_.timeZones[0],
                   timestamp(demoNow - random.between(20, 1000) * 86400)});
    // An empty extension writes no DTMF row.
    if (!extension.empty())
        addressing_.extension(extension, partition, true, Owner::Handler, id);
}

void CallHandlerWriter::add(const CallHandlerSpec &spec)
{
    Random &random = world_.random;
    addHandler(spec.id, spec.displayName, 3, spec.partition, spec.extension);
    // After a message the caller is hung up on unless afterMessageTarget names a handler, whose
    // greeting then plays.
    const std::string afterMessage = spec.afterMessageTarget.empty()
                                         ? action(hangUp, nullptr, {})
                                         : action(goToHandler, "PHGreeting", spec.afterMessageTarget);
    // MaxMsgLength is 300 for primary handlers and 120 for others.
    callHandlers_.add({spec.id, spec.primary ? 1 : 0, spec.isTemplate ? 1 : 0, orNull(spec.recipientUser),
                       orNull(spec.recipientList), afterMessage, orNull(spec.scheduleSet),
                       orNull(spec.templateId), spec.primary ? 300 : 120, random.below(3),
                       random.chance(50) ? 1 : 0});
    addGreetings(spec);
    for (const MenuEntry &entry : spec.menu) {
        // An entry with callAction reuses that action; otherwise a new one is made from its
        // action, conversation and target.
        const std::string actionId = entry.callAction.empty()
                                         ? action(entry.action, entry.conversation, entry.target)
                                         : entry.callAction;
        menu_.add({random.guid(), spec.id, entry.key, actionId, random.chance(10) ? 1 : 0});
    }
    const bool rings = !spec.transferExtension.empty();
    // Every handler gets transfer rules 0, 1 and 2: rule 0 is enabled and rings only when a
    // transfer extension is set, rule 1 is enabled only with a schedule set, and rule 2, when
    // drawn, forwards to a random 0170 number and expires 1 to 14 days ahead.
    transfers_.add({random.guid(), spec.id, 0, 1, rings ? 1 : 0, orNull(spec.transferExtension),
                    random.below(2), random.between(3, 6), nullptr});
    transfers_.add({random.guid(), spec.id, 1, spec.scheduleSet.empty() ? 0 : 1, 0, nullptr, 0, 4, nullptr});
    const bool alternate = random.chance(5);
    transfers_.add({random.guid(), spec.id, 2, alternate ? 1 : 0, alternate ? 1 : 0,
                    alternate ? Value("0170" + std::to_string(random.between(1000000, 9999999))) : Value(nullptr),
                    1, 5, alternate ? Value(timestamp(demoNow + random.between(1, 14) * 86400)) : Value(nullptr)});
}

void CallHandlerWriter::addGreetings(const CallHandlerSpec &spec)
{
    Random &random = world_.random;
    const bool scheduled = !spec.scheduleSet.empty();
    // alternate is drawn once per handler so greeting 2's Enabled and TimeExpires agree.
    const bool alternate = random.chance(4);
    for (int type = 0; type <= 6; ++type) {
        std::string afterGreeting;
        // Checked in this order: type 0 with a target goes to that handler, type 5 restarts the
        // greeting, type 3 of a non-primary handler goes to the operator handler, and anything
        // else takes a message.
        if (type == 0 && !spec.afterGreetingTarget.empty())
            afterGreeting = action(goToHandler, "PHGreeting", spec.afterGreetingTarget);
        else if (type == 5)
            afterGreeting = action(restartGreeting, nullptr, {});
        else if (type == 3 && !spec.primary)
            afterGreeting = action(goToHandler, "PHGreeting", landmarks::operatorHandler);
        else
            afterGreeting = action(takeMessage, nullptr, {});
        // Types 0 and 5 are always on, 1 and 6 only with a schedule set, 2 only when alternate was
        // drawn.
        const bool enabled = type == 0 || type == 5 || (scheduled && (type == 1 || type == 6))
                             || (type == 2 && alternate);
        const int playWhat = random.chance(40) ? 1 : random.chance(3) ? 2 : 0;
        // Only the standard greeting, type 0, sets Reprompts.
        greetings_.add({spec.id, type, enabled ? 1 : 0, playWhat, afterGreeting,
                        type == 2 && alternate ? Value(timestamp(demoNow + random.between(1, 20) * 86400))
                                               : Value(nullptr),
                        spec.primary ? 1 : 0, type == 0 ? 1 : 0, 2, 0});
        // Only greetings with playWhat 1 get a stream file, in language 1033, picked from
        // world.streamFiles, which must be filled.
        if (playWhat == 1)
            recordings_.add({spec.id, type, 1033, random.pick(world_.streamFiles)});
    }
}

} // namespace demo::content
