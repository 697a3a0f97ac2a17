/*
 * Checks with a table of request targets that a room's path ends at the first question mark, loses
 * scheme and host, becomes "/" when empty, and keeps "#", case, percent escapes and dot segments
 * as sent.
 */
#include "CrdtLib/bridge/RoomPath.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
struct RoomPathCase
{
	const char* Target;
	const char* Room;
};

TEST(RoomPath, TakesThePathByteForByte)
{
	const RoomPathCase Cases[] = {
		{"/a", "/a"},
		{"/a?x=1", "/a"},
		{"/a?y=2", "/a"},
		{"/a#b", "/a#b"},
		{"/a?x#b", "/a"},
		{"/#", "/#"},
		{"/A", "/A"},
		{"/%61", "/%61"},
		{"/a/../b", "/a/../b"},
		{"/registration", "/registration"},
		{"/ID/20251002_151405", "/ID/20251002_151405"},
		{"", "/"},
		{"?x=1", "/"},
		{"ws://127.0.0.1:1234/a?x", "/a"},
		{"ws://127.0.0.1:1234", "/"},
	};
	for (const RoomPathCase& Case : Cases)
	{
		EXPECT_EQ(kor_crdt::room_path(Case.Target), Case.Room) << "target \"" << Case.Target << "\"";
	}
}
}
