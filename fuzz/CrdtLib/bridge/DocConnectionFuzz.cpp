// Arbitrary websocket payloads handed to a document connection's sync handler, as a peer could
// send them: the input is a run of messages, each a var-uint length and that many bytes. The
// handler must never stop the process, and after every message the document's whole state must
// open in a new document that encodes it to the same bytes.
#include "CrdtLib/bridge/DocConnection.h"
#include "CrdtLib/bridge/EngineDocument.h"
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/Store.h"
#include "CrdtLib/wefta/encoding/Cursor.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
std::vector<uint8_t> reopened(const std::vector<uint8_t>& State)
{
	wefta::Doc Copy;
	if (!wefta::doc::apply_update_v1(Copy, State))
	{
		std::abort();
	}
	wefta::ReadTransaction Txn = wefta::doc::begin_read(Copy);
	return wefta::store::encode_state_as_update_v1(Txn.store(), {});
}

// The copy encodes the state to the same bytes. A state that encodes as the one checked before is
// not opened again: the same bytes open the same way.
void expect_state_reopens(kor_crdt::ConnectionDocument& Document, std::vector<uint8_t>& Checked)
{
	std::vector<uint8_t> Whole = Document.encode_state_as_update({});
	if (Whole == Checked)
	{
		return;
	}
	if (reopened(Whole) != Whole)
	{
		std::abort();
	}
	Checked = std::move(Whole);
}
}

// The entropic schedule's bookkeeping of this target's many coverage features costs several times
// the target itself; the plain schedule goes first on the command line, so a later -entropic=1
// still wins.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
	static std::vector<char*> Arguments;
	static char Plain[] = "-entropic=0";
	Arguments.assign(*argv, *argv + *argc);
	Arguments.insert(Arguments.begin() + 1, Plain);
	Arguments.push_back(nullptr);
	*argc += 1;
	*argv = Arguments.data();
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
	// The handler's error lines would drown the fuzzer's own output.
	static const bool bQuiet = std::freopen("/dev/null", "w", stdout) != nullptr;
	(void)bQuiet;

	kor_crdt::BoundedChannel<kor_crdt::ByteMessage> Out = kor_crdt::make_bounded_channel<kor_crdt::ByteMessage>();
	auto Shared = std::make_shared<kor_crdt::SharedAwareness>(std::make_unique<kor_crdt::EngineDocument>());
	{
		kor_crdt::DocConnection Handler(Shared, kor_crdt::OutgoingSink(std::move(Out.Sender)));
		std::vector<uint8_t> Checked;
		wefta::Cursor In(data, size);
		while (!In.at_end())
		{
			const uint32_t Length = In.read_var_u32();
			const std::span<const uint8_t> Message = In.read_exact(Length);
			if (In.failed())
			{
				break;
			}
			(void)Handler.handle_message(Message);
			while (Out.Receiver.try_recv().Status == kor_crdt::TryRecvStatus::Received)
			{
			}
			expect_state_reopens(*Shared->Document, Checked);
		}
		(void)Handler.has_content();
	}
	return 0;
}
