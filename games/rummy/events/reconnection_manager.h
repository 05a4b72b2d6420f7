/*
 * Takes the server's text in one private handler, while the restore steps read the snapshot as
 * ReconnectionJSON and work on the game through a Table.
 */
#pragma once

#include "games/rummy/events/event_router.h"
#include "games/rummy/events/table.h"

namespace mg::rummy {

// Rebuilds the table from the snapshot that answers every reconnection.
class ReconnectionManager : public TableComponent {
public:
    ReconnectionManager(Node& node, EventRouter& router, const Table& table);

private:
    void Reconnection(const std::string& data);
    void restoreTable(const ReconnectionJSON& snapshot);
    void restoreGame(const ReconnectionJSON& snapshot);
    void restoreDeclaration(const ReconnectionJSON& snapshot);
    void restoreTurn(const ReconnectionJSON& snapshot);
    void restoreToss(const ReconnectionJSON& snapshot);
    void restoreWaiting(const ReconnectionJSON& snapshot);

    EventRouter& router_;
    // A copy, but one that holds only references, so it shows the same managers as the caller's.
    // They must outlive this object.
    Table table;
};

}  // namespace mg::rummy
