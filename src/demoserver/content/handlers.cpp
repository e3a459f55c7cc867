/*
 * Writes the call-handling content of the demo world: templates, fixed and department call
 * handlers, each user's primary handler, interview and directory handlers, owner policies, routing
 * rules and two leftover records. All handler rows go through one CallHandlerWriter, which
 * addHandlers creates. The steps record identifiers in World (callHandlers, interviewers,
 * directoryHandlers), and later steps read these by position. For that reason the call order in
 * addHandlers matters: addOwners and addRoutingRules index into world.callHandlers, which
 * addCallHandlers fills. Handlers can refer to others by landmark identifier before those are
 * written.
 */
#include "demoserver/content/handlers.h"

#include "demoserver/content/callhandlerwriter.h"
#include "demoserver/content/landmarks.h"
#include "demoserver/content/timestamp.h"
#include "demoserver/content/world.h"

namespace demo::content {

namespace {

// A null extension means the handler gets none, stored as an empty string in its spec.
struct Fixed {
    std::string id;
    const char *name;
    const char *extension;
};

// Handlers that every installation is set up with, plus the organisation's own.
std::vector<Fixed> fixedHandlers(Random &random)
{
    // Positions are relied on. addCallHandlers takes Support, Reception and After Hours as entries
    // 4, 5 and 6, and addRoutingRules reads After Hours as world.callHandlers[6]. Entries without
    // a landmark get a fresh random identifier on each call.
    return {{landmarks::openingGreetingHandler, "Opening Greeting", "1000"},
            {landmarks::operatorHandler, "Operator", "1001"},
            {landmarks::goodbyeHandler, "Goodbye", nullptr},
            {landmarks::salesHandler, "Sales", "1100"},
            {random.guid(), "Support", "1200"},
            {random.guid(), "Reception", "1300"},
            {random.guid(), "After Hours", nullptr},
            {random.guid(), "Holiday Message", nullptr},
            {random.guid(), "Product Information", "1400"},
            {landmarks::bothRecipientsHandler, "Order Desk", "1500"}};
}

// Needs at least three partitions, one schedule set and one user. Each non-template handler is
// appended to world.callHandlers as it is written, so entries 0 to 9 are the fixed list and
// department lines follow.
void addCallHandlers(World &world, CallHandlerWriter &writer)
{
    Random &random = world.random;
    const std::string &system = world.partitions[2];
    const std::string &officeHours = world.scheduleSets[0];
    const Person &anna = world.users.front();
    const std::vector<Fixed> fixed = fixedHandlers(random);
    const std::string &support = fixed[4].id;
    const std::string &reception = fixed[5].id;
    const std::string &afterHours = fixed[6].id;

    // Templates first: handlers are copied from them.
    const std::string systemTemplate = random.guid();
    const std::string departmentTemplate = random.guid();
    CallHandlerSpec systemSpec(systemTemplate, "System Call Handler Template");
    systemSpec.isTemplate = true;
    systemSpec.partition = system;
    systemSpec.scheduleSet = officeHours;
    systemSpec.afterMessageTarget = landmarks::goodbyeHandler;
    systemSpec.menu = {{"0", goToHandler, "PHGreeting", landmarks::operatorHandler}};
    writer.add(systemSpec);
    // Starts as a copy of the system template, so it keeps isTemplate, the partition, the schedule
    // set, the after-message target and the "0" entry. It then takes the system template as its
    // own template and adds "9" to the first user's handler.
    CallHandlerSpec departmentSpec = systemSpec;
    departmentSpec.id = departmentTemplate;
    departmentSpec.displayName = "Department Template";
    departmentSpec.recipientUser = anna.id;
    departmentSpec.templateId = systemTemplate;
    departmentSpec.menu.push_back({"9", goToHandler, "PHGreeting", anna.handler});
    writer.add(departmentSpec);

    // Keys 3 and 4 point by landmark at the company directory and the survey interviewer, whose
    // handlers addDirectoryHandlers and addInterviewers write later under those identifiers.
    const std::vector<MenuEntry> openingMenu = {
        {"1", goToHandler, "PHGreeting", landmarks::salesHandler},
        {"2", goToHandler, "PHGreeting", support},
        {"3", goToHandler, "AD", landmarks::companyDirectory},
        {"4", goToHandler, "PHInterview", landmarks::surveyInterviewer},
        {"0", goToHandler, "PHGreeting", landmarks::operatorHandler},
        {"*", conversation, "SubSignIn", {}},
        // Left pointing at a handler that was deleted, and at a lost call action.
        {"9", goToHandler, "PHGreeting", landmarks::deletedHandler},
        {"8", goToHandler, nullptr, {}, landmarks::deletedCallAction},
    };
    for (const Fixed &handler : fixed) {
        CallHandlerSpec spec(handler.id, handler.name);
        spec.extension = handler.extension ? handler.extension : "";
        spec.partition = system;
        spec.templateId = systemTemplate;
        spec.afterMessageTarget = landmarks::goodbyeHandler;
        // Drawn for every fixed handler, even Order Desk, whose recipient is then replaced.
        spec.recipientUser = random.pick(world.users).id;
        if (handler.id == landmarks::openingGreetingHandler) {
            spec.scheduleSet = officeHours;
            spec.afterGreetingTarget = landmarks::goodbyeHandler;
            spec.menu = openingMenu;
        } else if (handler.id == landmarks::goodbyeHandler) {
            // Goodbye is the after-message target of the others, so it gets none of its own.
            spec.afterMessageTarget.clear();
        } else if (handler.id == landmarks::bothRecipientsHandler) {
            spec.recipientUser = anna.id;
            // Order Desk keeps both a user and a distribution list as recipients.
            spec.recipientList = landmarks::allUsersList;
        } else if (handler.id == reception) {
            spec.menu = {{"5", goToHandler, "PHGreeting", anna.handler},
                         {"0", goToHandler, "PHGreeting", landmarks::operatorHandler}};
            spec.afterGreetingTarget = anna.handler;
            spec.afterMessageTarget = anna.handler;
        } else {
            // Reached by six handlers: Operator, Sales, Support, After Hours, Holiday Message and
            // Product Information. Each gets office hours on a random draw and a "0" to the
            // operator.
            spec.scheduleSet = random.chance(50) ? officeHours : std::string();
            spec.menu = {{"0", goToHandler, "PHGreeting", landmarks::operatorHandler}};
            // After Hours gets no "#" entry, which would point back at itself.
            if (handler.id != afterHours)
                spec.menu.push_back({"#", goToHandler, "PHGreeting", afterHours});
        }
        writer.add(spec);
        world.callHandlers.push_back(handler.id);
    }

    // Department extensions run from 1601 to 1620 in a normal world, and from 500001 to 503000 in
    // a large one.
    const int departments = world.large ? 3000 : 20;
    for (int index = 1; index <= departments; ++index) {
        CallHandlerSpec spec(random.guid(), "Department Line " + std::to_string(index));
        spec.extension = std::to_string((world.large ? 500000 : 1600) + index);
        spec.partition = random.chance(70) ? world.partitions[0] : world.partitions[1];
        spec.templateId = departmentTemplate;
        spec.recipientUser = random.pick(world.users).id;
        if (random.chance(30))
            spec.scheduleSet = officeHours;
        spec.afterMessageTarget = landmarks::goodbyeHandler;
        spec.menu = {{"0", goToHandler, "PHGreeting", landmarks::operatorHandler}};
        if (random.chance(40))
            spec.menu.push_back({"1", goToHandler, "PHGreeting", random.pick(world.users).handler});
        writer.add(spec);
        world.callHandlers.push_back(spec.id);
    }
}

// Reuses each person's handler identifier. Template handlers are marked both primary and template
// and get no recipient or transfer extension.
void addPrimaryHandlers(World &world, CallHandlerWriter &writer)
{
    Random &random = world.random;
    for (const Person &person : world.templates) {
        CallHandlerSpec spec(person.handler, person.displayName);
        spec.primary = true;
        spec.isTemplate = true;
        spec.partition = person.partition;
        spec.afterMessageTarget = landmarks::goodbyeHandler;
        spec.menu = {{"0", goToHandler, "PHGreeting", landmarks::operatorHandler},
                     {"*", conversation, "SubSignIn", {}}};
        writer.add(spec);
    }
    // Index 0 gets no "1" entry and index 1 always points at the first user. Later users get one
    // only on a random draw, whose target can be the user's own handler.
    for (size_t index = 0; index < world.users.size(); ++index) {
        const Person &person = world.users[index];
        CallHandlerSpec spec(person.handler, person.displayName);
        spec.primary = true;
        spec.recipientUser = person.id;
        spec.transferExtension = person.extension;
        spec.partition = person.partition;
        spec.afterMessageTarget = landmarks::goodbyeHandler;
        spec.menu = {{"0", goToHandler, "PHGreeting", landmarks::operatorHandler},
                     {"*", conversation, "SubSignIn", {}}};
        // Colleagues reach each other with 1; the second user passes calls to the first.
        if (index == 1)
            spec.menu.push_back({"1", goToHandler, "PHGreeting", world.users.front().handler});
        else if (index > 1 && random.chance(10))
            spec.menu.push_back({"1", goToHandler, "PHGreeting", random.pick(world.users).handler});
        writer.add(spec);
    }
}

void addInterviewers(World &world, CallHandlerWriter &writer)
{
    Random &random = world.random;
    Inserter interviewers(world.handle, "orviadirdb.tbl_InterviewHandler",
                          {"ObjectID", "Recipient_GlobalUserObjectID", "Recipient_DistributionListObjectID",
                           "AfterMessageCallActionObjectID", "SendUrgentMsg"});
    Inserter questions(world.handle, "orviadirdb.tbl_InterviewQuestion",
                       {"ObjectID", "InterviewHandlerObjectID", "QuestionNumber", "QuestionText",
                        "MaxResponseSeconds", "IsActive", "StreamFileObjectID"});
    const struct {
        const char *name;
        std::vector<const char *> questions;
    } list[] = {
        {"Customer Survey", {"How did you hear about us?", "How satisfied are you with our service?",
                             "What could we do better?", "May we call you back? Please leave your number."}},
        {"Job Applications", {"Which position are you applying for?", "Please tell us your name and number.",
                              "Describe your experience in a few sentences."}},
        {"Service Requests", {"What is your customer number?", "Which device needs service?",
                              "Please describe the problem.", "When can our technician visit?",
                              "Please spell your street and house number."}},
        {"Event Registration", {"Which event do you want to attend?", "How many people are coming?",
                                "Your name and number, please."}},
        {"Lost Property", {"What did you lose?", "Where and when did you lose it?", "How can we reach you?"}},
        {"Feedback Line", {"Please leave your feedback after the tone.", "May we quote you? Say yes or no.",
                           "Your name, if you like.", "Your number, if you would like an answer.",
                           "Anything else?", "Thank you. Press the hash key to finish."}},
    };
    // Six handlers in a normal world, 200 in a large one, cycling through the six lists above.
    const int count = world.large ? 200 : 6;
    for (int index = 0; index < count; ++index) {
        const auto &entry = list[index % 6];
        // Only the first interviewer uses the landmark that the opening greeting's key 4 targets.
        const std::string id = index == 0 ? std::string(landmarks::surveyInterviewer) : random.guid();
        std::string name = entry.name;
        // Repeats are numbered by round: index 6 becomes "Customer Survey 2" and index 13 becomes
        // "Job Applications 3".
        if (index >= 6)
            name += " " + std::to_string(index / 6 + 1);
        writer.addHandler(id, name, 5, world.partitions[2],
                          std::to_string((world.large ? 800000 : 1700) + index));
        // Indices 2, 5, 8 and so on send to the all-users list instead of a user, so exactly one
        // of the two recipient columns is set.
        const bool toList = index % 3 == 2;
        // For indices other than 0 a random user is drawn even when the list is the recipient.
        const std::string recipient = index == 0 ? world.users.front().id : random.pick(world.users).id;
        // The after-message action goes to the operator for index 1 and to Goodbye otherwise; only
        // index 2 sends urgent messages.
        interviewers.add({id, toList ? Value(nullptr) : Value(recipient),
                          toList ? Value(landmarks::allUsersList) : Value(nullptr),
                          writer.action(goToHandler, "PHGreeting",
                                        index == 1 ? landmarks::operatorHandler : landmarks::goodbyeHandler),
                          index == 2 ? 1 : 0});
        // Questions are numbered from 1 in list order, so only Service Requests and Feedback Line
        // reach a fifth. Response limits are 30 seconds times a random.between(1, 4) draw.
        int number = 0;
        for (const char *question : entry.questions) {
            ++number;
            // The fifth question of long interviews was switched off.
            questions.add({random.guid(), id, number, question, 30 * random.between(1, 4),
                           number == 5 ? 0 : 1, random.pick(world.streamFiles)});
        }
        world.interviewers.push_back(id);
    }
}

void addDirectoryHandlers(World &world, CallHandlerWriter &writer)
{
    Random &random = world.random;
    Inserter directories(world.handle, "orviadirdb.tbl_DirectoryHandler",
                         {"ObjectID", "ExitCallActionObjectID", "NoInputCallActionObjectID",
                          "NoSelectionCallActionObjectID", "ZeroCallActionObjectID", "SearchSpaceObjectID",
                          "SearchByFirstName", "SayExtension", "MaxMatches"});
    const char *const names[] = {"Company Directory", "Branch Directory", "Directory by First Name"};
    for (int index = 0; index < 3; ++index) {
        // The first directory uses the landmark that the opening greeting's key 3 targets.
        // Extensions are 1800 to 1802 in either world size.
        const std::string id = index == 0 ? std::string(landmarks::companyDirectory) : random.guid();
        writer.addHandler(id, names[index], 6, world.partitions[2], std::to_string(1800 + index));
        // Each writer.action call yields the identifier for one column. Exit goes to the opening
        // greeting, no input and zero go to the operator, and no selection restarts the greeting.
        // Only Branch Directory uses searchSpaces[1]; only the third searches by first name, and
        // only the first says extensions.
        directories.add({id, writer.action(goToHandler, "PHGreeting", landmarks::openingGreetingHandler),
                         writer.action(goToHandler, "PHGreeting", landmarks::operatorHandler),
                         writer.action(restartGreeting, nullptr, {}),
                         writer.action(goToHandler, "PHGreeting", landmarks::operatorHandler),
                         world.searchSpaces[static_cast<size_t>(index == 1 ? 1 : 0)], index == 2 ? 1 : 0,
                         index == 0 ? 1 : 0, 8});
        world.directoryHandlers.push_back(id);
    }
}

void addOwners(World &world)
{
    Random &random = world.random;
    Inserter policies(world.handle, "orviadirdb.tbl_Policy",
                      {"ObjectID", "UserObjectID", "RoleObjectID", "TargetHandlerObjectID",
                       "TargetDistributionListObjectID"});
    policies.add({random.guid(), world.users.front().id, nullptr, landmarks::salesHandler, nullptr});
    // Random users own entries 4, 7, 10 and every third one after that, which are Support, Holiday
    // Message and then department lines; no policy has a role.
    for (size_t index = 4; index < world.callHandlers.size(); index += 3)
        policies.add({random.guid(), random.pick(world.users).id, nullptr, world.callHandlers[index], nullptr});
}

void addRoutingRules(World &world)
{
    Random &random = world.random;
    Inserter rules(world.handle, "orviadirdb.tbl_RoutingRule",
                   {"ObjectID", "DisplayName", "Type", "State", "SortOrder", "Route_Action",
                    "Route_TargetConversation", "Route_TargetHandlerObjectID", "SearchSpaceObjectID",
                    "ScheduleSetObjectID", "LanguageCode", "CreationTime"});
    Inserter parameters(world.handle, "orviadirdb.tbl_RoutingRuleParameter",
                        {"ObjectID", "RoutingRuleObjectID", "ParameterName", "Operator", "OperandValue"});
    // Position 6 is After Hours because addCallHandlers appends the fixed list first.
    const std::string &afterHours = world.callHandlers[6];
    const struct {
        const char *name;
        int type, state, action;
        const char *conversation;
        std::string target;
        const char *parameter;
        int comparison;
        const char *operand;
    } list[] = {
        {"Attempt Sign-In", 1, 0, conversation, "SubSignIn", {}, "CallingNumber", 1, "2"},
        {"Sales Line", 1, 0, goToHandler, "PHGreeting", landmarks::salesHandler, "DialedNumber", 0, "8100"},
        {"Forwarded to Operator", 2, 0, goToHandler, "PHGreeting", landmarks::operatorHandler, "ForwardingStation", 0, "0"},
        {"Attempt Forward", 2, 0, conversation, "AttemptForward", {}, nullptr, 0, nullptr},
        {"Night Service", 3, 1, goToHandler, "PHGreeting", afterHours, "PortGroup", 2, "SIP Group 1,SIP Group 2"},
        {"Old Hotline", 1, 2, goToHandler, "PHGreeting", landmarks::deletedHandler, "DialedNumber", 0, "8199"},
        {"Opening Greeting", 3, 0, goToHandler, "PHGreeting", landmarks::openingGreetingHandler, nullptr, 0, nullptr},
    };
    int order = 1;
    for (const auto &rule : list) {
        const std::string id = random.guid();
        // SortOrder runs 1 to 7 in list order. Only state 1, here Night Service, gets a schedule
        // set, and conversation rules have an empty target. The creation time is
        // random.between(100, 900) days before demoNow.
        rules.add({id, rule.name, rule.type, rule.state, order++, rule.action, rule.conversation,
                   optional(rule.target), landmarks::mainSearchSpace,
                   rule.state == 1 ? Value(world.scheduleSets[2]) : Value(nullptr), 1033,
                   timestamp(demoNow - random.between(100, 900) * 86400)});
        // Attempt Forward and Opening Greeting have no parameter row.
        if (rule.parameter)
            parameters.add({random.guid(), id, rule.parameter, rule.comparison, rule.operand});
    }
}

} // namespace

void addHandlers(World &world)
{
    CallHandlerWriter writer(world);
    // Call handlers come before addOwners and addRoutingRules, which read world.callHandlers by
    // position.
    addCallHandlers(world, writer);
    addPrimaryHandlers(world, writer);
    addInterviewers(world, writer);
    addDirectoryHandlers(world, writer);
    addOwners(world);
    addRoutingRules(world);
    // A recording left over from a greeting type that later versions withdrew.
    Inserter recordings(world.handle, "orviadirdb.tbl_GreetingStreamFile",
                        {"CallHandlerObjectID", "GreetingType", "LanguageCode", "StreamFileObjectID"});
    // Needs at least one stream file.
    recordings.add({landmarks::operatorHandler, 9, 1033, world.streamFiles.front()});
    // One user leaves the telephone conversation to the first user's greeting.
    execute(world.handle, "UPDATE orviadirdb.tbl_CallAction SET TargetHandlerObjectID = '"
                              + world.users.front().handler + "' WHERE ObjectID = (SELECT ExitCallActionObjectID"
                              " FROM orviadirdb.tbl_UserSubscriber WHERE ObjectID = '" + world.users[2].id + "')");
}

} // namespace demo::content
