#pragma once

// Identifiers of well-known objects of the demo directory. They are the same
// for every seed and size, so tests and examples can name them.
namespace demo::landmarks {

// Locations, partitions and search space.
inline constexpr char localLocation[] = "6513270e-269e-4d37-b2a7-4de452e6b438";
inline constexpr char vmsLocation[] = "d23f0824-128b-4f33-8c5c-7fd0a6a3a450";
inline constexpr char amisLocation[] = "9531985d-5d9d-49f8-9818-e811892f902b";
inline constexpr char vpimLocation[] = "36f675cc-81e7-4ef5-a8e2-5d940ed90475";
inline constexpr char bridgeLocation[] = "6b0d549b-6f03-475a-9600-a35a099950d8";
inline constexpr char headquartersPartition[] = "8d116ece-1738-47d9-bd9c-172411e20b8f";
inline constexpr char remotePartition[] = "90c192cf-d3ac-44af-8f21-ddb66cad4a26";
inline constexpr char mainSearchSpace[] = "0fd630f1-f29d-4da9-953f-48f1a09f76b5";

// Classes of service, templates, policies.
inline constexpr char standardCos[] = "0cb1e29c-658c-4a14-95e6-0af593bd04cf";
inline constexpr char cosWithoutName[] = "8e81973e-0bec-47b0-b898-d190f9ebdacc"; // DisplayName is null
inline constexpr char defaultUserTemplate[] = "6b4cb242-4a23-4596-a217-beaddbc496cb";
inline constexpr char defaultCredentialPolicy[] = "830e07bc-1e39-4f10-92bd-4acefaecbd38";
inline constexpr char defaultAgingPolicy[] = "5790f82e-c1d3-4cff-aa3a-f4d46b0a18e8";
inline constexpr char systemSmppProvider[] = "6bf46c69-7d2c-4f82-aeea-cbe226e87555";

// People and handlers.
inline constexpr char exampleSubscriber[] = "92276658-1e27-41c0-8a6a-63ec24ede6a4"; // alias "aberg"
inline constexpr char operatorHandler[] = "ae97ba94-d0ed-482f-8f6d-05584ef8aa38";
inline constexpr char openingGreetingHandler[] = "923a7369-94e3-4f91-9a61-dbe22e44158b";
inline constexpr char goodbyeHandler[] = "18f135d2-5f55-4203-b018-50c5a38fd547";
inline constexpr char salesHandler[] = "7f150524-34b9-45df-9e77-69b10f4205b4";
// Has both a recipient user and a recipient distribution list.
inline constexpr char bothRecipientsHandler[] = "c6f87718-6d76-407e-881e-d162ae2eb154";
inline constexpr char surveyInterviewer[] = "ec66a787-95e7-41d1-b731-af10506bf2ef";
inline constexpr char companyDirectory[] = "3f98e277-4cbd-47ad-9c90-a9587403e430";
inline constexpr char allUsersList[] = "c7a2ea20-b2f1-4c94-ae05-319acb5c7427";
inline constexpr char undeliverableList[] = "4cdd2055-930d-4eaf-94f4-733f3e7d1bfb";

// Mailbox stores, in the order of their databases orviambxdb1 to orviambxdb3.
inline constexpr char mailboxStore1[] = "13deef86-ab10-41d0-b646-e1f40a097c97";
inline constexpr char mailboxStore2[] = "ca02135e-92b1-43f2-8ede-0d7ac3baea9e";
inline constexpr char mailboxStore3[] = "57124242-5051-41cc-917f-9acae01f5057";

// Objects that no longer exist but are still referred to, as on a real server
// after deletions: each leads to a "could not find" text when looked up.
inline constexpr char deletedHandler[] = "907a70c3-1012-4037-b64c-e4228c38fb29";
inline constexpr char deletedUser[] = "9be4bcfc-49b6-4a08-b2e6-cc3ababced20";
inline constexpr char deletedList[] = "57ee05cd-e009-42c7-bebf-f20686734721";
inline constexpr char deletedLocation[] = "0a6f3c1e-7b2d-4e58-9c41-5d2e8f7a9b30";
inline constexpr char deletedPartition[] = "a170b338-3926-4059-b28c-105d1fb17c23";
inline constexpr char deletedCallAction[] = "119a72d1-74c9-4f6a-8c01-1cdd9474031b";
// A mailbox in the third store whose directory entry is gone.
inline constexpr char orphanMailbox[] = "7f26144b-9828-4fcd-99a5-4a7bb1fee08f";

} // namespace demo::landmarks
