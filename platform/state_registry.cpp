// The registry of process-wide state for the dump and the reset.
#include "platform/state_registry.h"

#include <algorithm>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/early_end.h"

namespace platform {
namespace {

// One dump line's source; owner is stored so DumpState can order lines by owner.
struct Value {
    std::string owner;
    std::string name;
    std::function<std::string()> read;
};

struct List {
    std::string owner;
    std::string name;
    std::function<std::vector<DumpFields>()> objects;
};

struct Reset {
    std::string owner;
    std::function<void()> run;
};

// The entries of every owner. owners holds each name given to StateRegistration, so a second
// registration under one name is caught. owner tags every entry added while a registration
// function runs.
struct Registry {
    std::vector<Value> values;
    std::vector<List> lists;
    std::vector<Reset> resets;
    std::set<std::string> owners;
    std::string owner;  // the one registering now; empty outside a registration
};

// Built on first use: registrations run during static initialisation.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// Entries by owner name; an owner's own entries keep the order it gave them.
template <class Entry>
std::vector<const Entry*> ByOwner(const std::vector<Entry>& entries) {
    std::vector<const Entry*> sorted;
    for (const Entry& e : entries) sorted.push_back(&e);
    // stable_sort keeps the registration order within one owner. Example: "world/b" registers X
    // then Y, and later "audio/a" registers Z; the result is Z, X, Y.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry* a, const Entry* b) { return a->owner < b->owner; });
    return sorted;
}

}  // namespace

StateRegistration::StateRegistration(const char* owner, void (*registerAll)()) {
    Registry& registry = TheRegistry();
    // insert returns false when the name is already in the set, so the second registration of an
    // owner goes to ProgramFault before its function runs.
    if (!registry.owners.insert(owner).second)
        ProgramFault(std::string("state registered twice by ") + owner);
    // Set around registerAll so that every Register call made inside it picks up this owner;
    // cleared afterwards.
    registry.owner = owner;
    registerAll();
    registry.owner.clear();
}

void RegisterDumpValue(std::string name, std::function<std::string()> read) {
    Registry& registry = TheRegistry();
    // A call made outside any registration stores an empty owner, which sorts before every named
    // owner.
    registry.values.push_back({registry.owner, std::move(name), std::move(read)});
}

void RegisterDumpInt(std::string name, const int& variable) {
    // The lambda holds a reference, so each dump reads the variable's value at that moment, not at
    // registration. The variable must outlive every later DumpState.
    RegisterDumpValue(std::move(name), [&variable] { return std::to_string(variable); });
}

void RegisterDumpText(std::string name, const std::string& variable) {
    RegisterDumpValue(std::move(name), [&variable] { return variable; });
}

void RegisterDumpList(std::string name, std::function<std::vector<DumpFields>()> objects) {
    Registry& registry = TheRegistry();
    registry.lists.push_back({registry.owner, std::move(name), std::move(objects)});
}

void RegisterReset(std::function<void()> reset) {
    Registry& registry = TheRegistry();
    registry.resets.push_back({registry.owner, std::move(reset)});
}

std::string DumpState() {
    std::ostringstream out;
    // All values come first, whatever their owners; then all lists.
    for (const Value* v : ByOwner(TheRegistry().values)) out << v->name << '=' << v->read() << '\n';
    for (const List* list : ByOwner(TheRegistry().lists)) {
        // objects() is called once per dump. A list "Enemy" with two objects of fields x, y gives
        // "Enemy.count=2", then "Enemy[0].x", "Enemy[0].y", "Enemy[1].x", "Enemy[1].y".
        auto objects = list->objects();
        out << list->name << ".count=" << objects.size() << '\n';
        for (std::size_t i = 0; i < objects.size(); ++i)
            for (const auto& [field, value] : objects[i])
                out << list->name << '[' << i << "]." << field << '=' << value << '\n';
    }
    return out.str();
}

void ResetAllState() {
    // Resets run in the same owner order as the dump.
    for (const Reset* reset : ByOwner(TheRegistry().resets)) reset->run();
}

}  // namespace platform
