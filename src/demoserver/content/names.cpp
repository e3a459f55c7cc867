/*
 * Supplies the fixed word lists that people, messages and contacts are picked from. Each accessor
 * builds its vector once, on first call, as a function-local static and returns a reference that
 * stays valid for the rest of the program. The string_views point at string literals, so they
 * never dangle. Callers pick entries at random and copy them into std::string before storing them.
 */
#include "demoserver/content/names.h"

namespace demo::content::names {

// Picked for local users, remote users and contacts. makePerson also hardcodes "Anna", which is
// the first entry here too.
const std::vector<std::string_view> &firstNames()
{
    static const std::vector<std::string_view> list = {
        "Anna",   "Bruno",   "Carla",  "David",  "Elena",   "Felix",   "Greta",  "Hugo",
        "Ines",   "Jonas",   "Katrin", "Lars",   "Maria",   "Niklas",  "Olga",   "Paul",
        "Quentin", "Rosa",   "Stefan", "Tina",   "Ulrich",  "Vera",    "Walter", "Xenia",
        "Yusuf",  "Zoe",     "Amira",  "Benedikt", "Clara", "Dominik", "Emma",   "Fabian",
        "Gisela", "Henrik",  "Ida",    "Jakob",  "Klara",   "Leon",    "Mila",   "Noah",
        "Oskar",  "Pia",     "Rafael", "Sofia",  "Theo",    "Ulla",    "Viktor", "Wanda",
        "Aaron",  "Bettina", "Cem",    "Dana",   "Erik",    "Frieda",  "Georg",  "Hanna",
        "Ivan",   "Julia",   "Karl",   "Lea",    "Moritz",  "Nora",    "Otto",   "Paula"};
    return list;
}

// Aliases are built from first initial plus last name, so two people with the same initial and
// last name produce the same alias, and Aliases then appends a number.
const std::vector<std::string_view> &lastNames()
{
    static const std::vector<std::string_view> list = {
        "Berg",     "Achterberg", "Brandt",   "Castell",  "Dorn",     "Eckert",   "Falk",
        "Gruber",   "Hartmann",   "Iversen",  "Jansen",   "Keller",   "Lindqvist", "Marek",
        "Novak",    "Olsen",      "Petersen", "Quast",    "Richter",  "Sommer",   "Thal",
        "Unger",    "Voss",       "Wagner",   "Yilmaz",   "Zimmer",   "Albrecht", "Bauer",
        "Claasen",  "Dietrich",   "Engel",    "Fischer",  "Graf",     "Hofmann",  "Imhof",
        "Jung",     "Kramer",     "Lorenz",   "Meyer",    "Neumann",  "Ostrowski", "Pohl",
        "Roth",     "Schreiber",  "Tiedemann", "Ulbrich", "Vogel",    "Weber",    "Ziegler",
        "Arnold",   "Becker",     "Conrad",   "Dreyer",   "Ebert",    "Fuchs",    "Geiger",
        "Haas",     "Jaeger",     "Koch",     "Lang",     "Moser",    "Nagel",    "Ott",
        "Pfeiffer", "Reuter",     "Seidel",   "Thiele",   "Urban",    "Vetter",   "Winter",
        "Adler",    "Busch",      "Cramer",   "Decker",   "Ernst",    "Frank",    "Gerber",
        "Horn",     "Kuhn",       "Lehmann"};
    return list;
}

const std::vector<std::string_view> &departments()
{
    static const std::vector<std::string_view> list = {
        "Sales",   "Support",    "Finance", "Human Resources", "Engineering", "Marketing",
        "Logistics", "Legal",    "Facilities", "Purchasing", "Customer Care", "Research"};
    return list;
}

// Stored as a user's Title when addUsers writes the row.
const std::vector<std::string_view> &titles()
{
    static const std::vector<std::string_view> list = {
        "Clerk",   "Engineer", "Manager", "Consultant", "Assistant", "Director",
        "Analyst", "Technician", "Coordinator", "Specialist"};
    return list;
}

// Picked as the subject of type 2 messages from directory users.
const std::vector<std::string_view> &subjects()
{
    static const std::vector<std::string_view> list = {
        "Please call me back",   "Order status",          "Meeting tomorrow",
        "Invoice question",      "Delivery delayed",      "Quick question",
        "Change of address",     "Urgent: system down",   "Holiday plans",
        "Contract renewal",      "Thank you",             "Visitor at reception",
        "New price list",        "Service appointment",   "Missed you at the office"};
    return list;
}

// Names outside callers in messages and appears in parentheses after each contact's display name.
const std::vector<std::string_view> &companies()
{
    static const std::vector<std::string_view> list = {
        "Alder Logistics",  "Brightwater Supplies", "Cobalt Insurance", "Dunmore Bakery",
        "Elmfield Clinic",  "Fernhill Printing",    "Granite Legal",    "Harbour Freight",
        "Ironbridge Tools", "Juniper Travel",       "Kestrel Security", "Larkspur Foods"};
    return list;
}

} // namespace demo::content::names
