// Updates that fuzzing found to break a document with moved content: once applied or refused,
// the document reads whole and its state opens in a new document that encodes it to the same bytes.
#include "tests/CrdtLib/wefta/MovedContentDocument.h"
#include "tests/CrdtLib/wefta/TestBytes.h"

#include <gtest/gtest.h>

using namespace wefta;
using namespace wefta::test;

TEST(HostileUpdate, DocumentReadsWholeAndReopensToTheSameBytes)
{
	const char* inputs[] = {
		"01060200280104726f6f74057469746c6501770178210104726f6f74016d0100010801046c697374017d05810201018b02048301020301020201020401",
		"010101000101006f01720302136c5b256f74",
		"01030200280104726f6f74057469746c6501770178270104726f6f74016d0128000201016b017d0100",
		// A move whose end comes before its start.
		"01060200280104726f6f74057469746c650177019d21010400006f74016d0100010801046c697d74017d05810203018b02049d21010400006f74016d01008301020301020201020401",
		// Deletes the move: the elements it held join their neighbours again.
		"00010103030208046c0001",
		// A block over clocks the document holds, waiting for an unknown parent.
		"01010104017442866c65000200",
		// A move that cuts an element and is placed elsewhere: the halves are neighbours again.
		"01060200280104726f6f74057469746c650177017821010401000004016d0100010801046c697374017d0581020383028b010401010000000000100004726f6f03010202014b0401",
		// A map entry whose origins lie in two different shared types.
		"01030200280104724fff0f00000000f3010701000000006b01fb00",
		// A one-element move of an element that a stronger move holds: it stands, whichever comes first.
		"01060200280104b36f6f74057469746c6501770178210104726f6f74016d0100010801046c697374017d05810203018b02043b010603010106001000040160000001040201010402020000",
		// An item whose right origin lies before its left origin in the same item: it has no place.
		"0106000001010003e4000200010100000000050000000000",
	};
	const std::vector<uint8_t> base = state_of(document_with_moved_content());
	// The receiving document's client id takes part in ordering concurrent items: try several.
	for (ClientId client = 2; client < 16; ++client)
	{
		for (const char* input : inputs)
		{
			DocOptions options = doc::default_options();
			options.client_id = client;
			Doc d(options);
			ASSERT_TRUE(doc::apply_update_v1(d, base));
			(void)doc::apply_update_v1(d, hex(input), Origin("peer"));
			read_everything(d);
			const std::vector<uint8_t> state = state_of(d);
			Doc copy(options);
			EXPECT_TRUE(doc::apply_update_v1(copy, state)) << input;
			read_everything(copy);
			EXPECT_EQ(state_of(copy), state) << input << " at client " << client;
		}
	}
}

// Updates applied one after another to an empty document, as a peer sends them.
TEST(HostileUpdate, UpdatesInTurnLeaveAnEncodingThatReopensToTheSameBytes)
{
	const std::vector<std::vector<const char*>> runs = {
		// Blocks that wait behind an unknown parent, then a run over their clocks: what they still
		// add is retried, and the rest of a cut block takes its parent from its left neighbour.
		{"01030500012e0100110101000000ff1100", "0103050000ff11000001110001fd000000"},
		// A link whose quoted end lies before its start within one item: it quotes nothing.
		{"01030200280104726f6f74057442746c6501770178270104722b6f740107072e0104000000001e076b017d0100"},
	};
	for (const std::vector<const char*>& run : runs)
	{
		Doc d(doc::default_options());
		for (const char* input : run)
		{
			(void)doc::apply_update_v1(d, hex(input), Origin("peer"));
			const std::vector<uint8_t> state = state_of(d);
			Doc copy(doc::default_options());
			ASSERT_TRUE(doc::apply_update_v1(copy, state)) << input;
			EXPECT_EQ(state_of(copy), state) << input;
		}
	}
}
