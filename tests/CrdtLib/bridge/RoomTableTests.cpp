// Which worker serves a room, and how long a room stays in the table.
#include "CrdtLib/bridge/RelayLedger.h"
#include "CrdtLib/bridge/RoomTable.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>

namespace
{
using kor_crdt::RoomTable;

TEST(RoomTable, ARoomGoesToTheLeastBusyWorkerAndKeepsItWhileHeld)
{
	auto Rooms = std::make_shared<RoomTable>(std::make_shared<kor_crdt::RelayLedger>(), 1u << 20, 3);
	std::optional<RoomTable::Reservation> A = Rooms->reserve("/a");
	std::optional<RoomTable::Reservation> B = Rooms->reserve("/b");
	std::optional<RoomTable::Reservation> C = Rooms->reserve("/c");
	EXPECT_EQ((std::set{A->worker(), B->worker(), C->worker()}).size(), 3u);
	EXPECT_EQ(Rooms->reserve("/a").worker(), A->worker());
	EXPECT_EQ(Rooms->room_count(), 3u);

	// A room that only a reservation held goes with it, and its worker takes the next new room.
	const unsigned Freed = B->worker();
	B.reset();
	EXPECT_EQ(Rooms->room_count(), 2u);
	EXPECT_EQ(Rooms->reserve("/d").worker(), Freed);

	// A peer holds its room once the reservation that brought it has ended; a new peer on the
	// path joins it on the same worker.
	Rooms->enter("/c", 1, {});
	const unsigned Worker = C->worker();
	C.reset();
	EXPECT_EQ(Rooms->peer_count("/c"), 1u);
	EXPECT_EQ(Rooms->reserve("/c").worker(), Worker);
	Rooms->leave("/c", 1);
	EXPECT_EQ(Rooms->peer_count("/c"), 0u);
	EXPECT_EQ(Rooms->room_count(), 1u);
}
}
