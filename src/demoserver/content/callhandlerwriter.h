#pragma once

#include "demoserver/content/addressing.h"
#include "demoserver/content/inserter.h"

#include <string>
#include <vector>

namespace demo::content {

struct World;

// Call actions, in the codes of the CallActionType enumeration.
enum Action { ignoreAction = 0, hangUp = 1, goToHandler = 2, takeMessage = 3, restartGreeting = 5, conversation = 8 };

struct MenuEntry {
    MenuEntry(const char *key, int action, const char *conversation, std::string target,
              std::string callAction = {})
        : key(key), action(action), conversation(conversation), target(std::move(target)),
          callAction(std::move(callAction))
    {
    }

    const char *key;
    int action;
    const char *conversation; // null for none
    std::string target;       // handler identifier, empty for none
    std::string callAction;   // points the key at this call action instead of a new one
};

// What makes one call handler different from the next.
struct CallHandlerSpec {
    CallHandlerSpec(std::string id, std::string displayName)
        : id(std::move(id)), displayName(std::move(displayName))
    {
    }

    std::string id;
    std::string displayName;
    bool primary = false;
    bool isTemplate = false;
    std::string recipientUser;
    std::string recipientList;
    std::string extension; // none when empty
    std::string partition;
    std::string scheduleSet;
    std::string templateId;
    std::string afterGreetingTarget; // standard greeting goes here instead of taking a message
    std::string afterMessageTarget;
    std::vector<MenuEntry> menu;
    std::string transferExtension; // the standard transfer rule rings it
};

// Writes a call handler with everything that belongs to it.
class CallHandlerWriter final {
public:
    explicit CallHandlerWriter(World &world);
    Q_DISABLE_COPY_MOVE(CallHandlerWriter)

    void add(const CallHandlerSpec &spec);
    // A call action of its own; returns its identifier.
    std::string action(int action, const char *conversation, const std::string &target);
    // Base rows that interview and directory handlers share with call handlers.
    void addHandler(const std::string &id, const std::string &displayName, int objectType,
                    const std::string &partition, const std::string &extension);

private:
    void addGreetings(const CallHandlerSpec &spec);

    World &world_;
    Inserter handlers_;
    Inserter callHandlers_;
    Inserter greetings_;
    Inserter recordings_;
    Inserter actions_;
    Inserter menu_;
    Inserter transfers_;
    Addressing addressing_;
};

} // namespace demo::content
