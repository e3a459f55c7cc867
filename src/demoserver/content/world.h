#pragma once

#include "demoserver/content/random.h"

#include <string>
#include <vector>

struct sqlite3;

namespace demo::content {

// A user of this server with a mailbox, as the areas of the content need it.
struct Person {
    std::string id;
    std::string alias;
    std::string firstName;
    std::string lastName;
    std::string displayName;
    std::string department;
    std::string extension;
    std::string partition;
    std::string cos;
    std::string handler;  // primary call handler
    std::string mailbox;  // identifier in the mailbox store
    int store = 0;        // 0 to 2: orviambxdb1 to orviambxdb3
};

// What one area of the content creates and later areas refer to.
struct World {
    World(sqlite3 *handle, bool large, quint32 seed) : handle(handle), large(large), random(seed) {}

    sqlite3 *handle;
    bool large;
    Random random;
    qint64 nextExtension = 0; // set by the people area from the size

    std::vector<std::string> partitions; // headquarters first
    std::vector<std::string> searchSpaces;
    std::vector<std::string> classesOfService;
    std::vector<std::string> timeZones;
    std::vector<std::string> restrictionTables;
    std::vector<std::string> scheduleSets;
    std::vector<std::string> conversations;
    std::vector<std::string> waveFormats;
    std::vector<std::string> streamFiles;
    std::vector<std::string> mediaSwitches;
    std::vector<std::string> ports;
    std::vector<std::string> servers;
    std::vector<std::string> smtpServers;

    std::vector<Person> users; // the example subscriber first
    std::vector<Person> templates;
    std::vector<std::string> remoteUsers; // global users of the networked location
    std::vector<std::string> contacts;
    std::vector<std::string> callHandlers; // handlers built for callers
    std::vector<std::string> interviewers;
    std::vector<std::string> directoryHandlers;
    std::vector<std::string> lists;
    std::vector<std::string> notificationDevices;
};

} // namespace demo::content
