// The C interface end to end: the library with the engine on one side of the relay, a page
// built on the same engine on the other, driven in the caller's order.
#include "CrdtLib/bridge/CRecords.h"
#include "CrdtLib/bridge/ServerBox.h"
#include "CrdtLib/wefta/Documents.h"
#include "CrdtLib/wefta/encoding/ByteBuffer.h"
#include "CrdtLib/wefta/types/MapRef.h"

#include "kor_crdt.h"
#include "tests/Support/PagePeer.h"
#include "tests/CrdtLib/bridge/TestWait.h"
#include "tests/CrdtLib/bridge/WsTestClient.h"

#include <gtest/gtest.h>

#include <boost/asio/read_until.hpp>
#include <boost/asio/streambuf.hpp>
#include <boost/asio/write.hpp>

#include <cstring>
#include <mutex>
#include <string>
#include <vector>

namespace
{
using namespace std::chrono_literals;
using wefta::Any;

// The value serves twice: it is the key the registration writes under registeredClients, and it is
// the last path segment of the room a handle's document lives in, as in /doc1/20251002_151405.
constexpr const char* Schema = "20251002_151405";

// The shared-state module's callbacks: a handle list under a lock and a byte copier.
struct Callbacks
{
	// Guards both vectors, since the library may call back while the test's own thread is looking
	// at them.
	std::mutex Mutex;
	std::vector<CrdtDocumentHandle*> Handles;
	std::vector<std::vector<std::uint8_t>> Saves;

	// The callback signatures carry no user pointer, so results can only go to one instance shared
	// by every test in the process. SetUp has to empty it, or a test would count the handles and
	// saves of the one before.
	static Callbacks& get()
	{
		static Callbacks Instance;
		return Instance;
	}

	static void on_document(CrdtDocumentHandle* Handle)
	{
		const std::lock_guard Lock(get().Mutex);
		get().Handles.push_back(Handle);
	}

	static void on_bytes(const uint8_t* Bytes, uint32_t Length)
	{
		// The bytes are copied before the callback returns, so a test can decode a save later
		// without depending on how long the library keeps its buffer.
		const std::lock_guard Lock(get().Mutex);
		get().Saves.emplace_back(Bytes, Bytes + Length);
	}

	// Takes the lock itself, and std::mutex is not recursive: code that already holds Mutex must
	// not call this or save_count().
	std::size_t handle_count()
	{
		const std::lock_guard Lock(Mutex);
		return Handles.size();
	}

	std::size_t save_count()
	{
		const std::lock_guard Lock(Mutex);
		return Saves.size();
	}
};

// Reads one entry through the C interface in a short read transaction of its own. A null output or
// a null string pointer both give "", so the result cannot tell an absent title from an empty one.
std::string text_of(CrdtDoc* Doc, CrdtBranch* Root, const char* Key)
{
	CrdtTxn* Txn = crdt_txn_begin_read(Doc);
	CrdtOutput* Value = crdt_map_get(Root, Txn, Key);
	crdt_txn_commit(Txn);
	// The text is copied into a std::string before the output is destroyed, so the result does not
	// depend on the output's lifetime.
	std::string Text = Value && crdt_output_read_string(Value) ? crdt_output_read_string(Value) : "";
	crdt_output_destroy(Value);
	return Text;
}

// Each test starts the server and registers, as the shared-state module does at start-up.
class EndToEnd : public testing::Test
{
protected:
	void SetUp() override
	{
		{
			// The lists are emptied before registration opens, because from then on on_document
			// may run at any moment.
			const std::lock_guard Lock(Callbacks::get().Mutex);
			Callbacks::get().Handles.clear();
			Callbacks::get().Saves.clear();
		}
		Server = crdt_server_start();
		ASSERT_NE(Server.url, nullptr);
		ASSERT_TRUE(crdt_server_open_registration(&Server, Schema, &Callbacks::on_document));
		ASSERT_NE(Server.registration_task, nullptr);
		Page = std::make_unique<PagePeer>(Server.url, Schema);
		// Registration finishes in the background. Seeing registeredClients in the page's own copy
		// shows that both sides have synced, so a test may announce a document straight away.
		ASSERT_TRUE(wait_until([&] { return Page->registration_json().find("registeredClients") != nullptr; }));
	}

	void TearDown() override
	{
		// The page and the handles go before the server, so no handle is left to be destroyed
		// after the runtime it was opened on.
		Page.reset();
		for (CrdtDocumentHandle* Handle : Callbacks::get().Handles)
		{
			crdt_document_destroy(Handle);
		}
		Callbacks::get().Handles.clear();
		// Null when SetUp failed early, since gtest still runs TearDown then, or when a test has
		// stopped the server itself and zeroed the record.
		if (Server.runtime)
		{
			crdt_server_stop(Server);
		}
		std::memset(&Server, 0, sizeof(Server));
	}

	// The page opens a document with some content and makes it current; the handle arrives.
	CrdtDocumentHandle* open(const std::string& DocumentId)
	{
		Page->serve(DocumentId);
		Page->set(DocumentId, "title", Any::string("first"));
		// Counted before the announcement, so that a handle from an earlier call does not satisfy
		// the wait: with one handle present, Before is 1 and the wait ends only at 2.
		const std::size_t Before = Callbacks::get().handle_count();
		Page->announce(Any::string(DocumentId));
		// ASSERT_TRUE needs a function returning void, so a timeout is only recorded here and
		// callers assert on the returned handle.
		EXPECT_TRUE(wait_until([&] { return Callbacks::get().handle_count() > Before; }));
		const std::lock_guard Lock(Callbacks::get().Mutex);
		return Callbacks::get().Handles.empty() ? nullptr : Callbacks::get().Handles.back();
	}

	// Pumps until nothing more has arrived for a while.
	static void drain(CrdtDocumentHandle* Handle)
	{
		// Ten empty polls in a row, 10 ms apart, count as quiet, so the shortest run takes about
		// 100 ms. An applied message sets the count back to 0: after eight empty polls and one
		// message, ten more are needed.
		for (int Quiet = 0; Quiet < 10;)
		{
			Quiet = crdt_document_apply_next_message(Handle) ? 0 : Quiet + 1;
			std::this_thread::sleep_for(10ms);
		}
	}

	std::uint16_t port() const
	{
		const std::string Url = Server.url;
		return static_cast<std::uint16_t>(std::stoi(Url.substr(Url.rfind(':') + 1)));
	}

	// Goes behind the C record to the relay, whose peer counts show which connections are open.
	// Usable only while the server runs, since the pointer is null once the record is zeroed.
	kor_crdt::RelayServer& relay() { return static_cast<kor_crdt::ServerBox*>(Server.runtime)->Relay; }

	CrdtServerRecord Server{};
	std::unique_ptr<PagePeer> Page;
};

TEST_F(EndToEnd, RegistrationWritesTheSchemaAndTheIdIsCleared)
{
	EXPECT_EQ(wefta::any::to_json_text(*Page->registration_json().find("registeredClients")), R"({"20251002_151405":true})");
	// Cleared means that the key exists and holds Undefined. A key that was missing altogether
	// would make find() return null, which this line dereferences.
	EXPECT_TRUE(Page->registration_json().find("currentDocumentId")->is(wefta::AnyKind::Undefined));
	// That nothing happens cannot be waited for, so a stray handle gets 100 ms to show up before
	// the count is checked.
	std::this_thread::sleep_for(100ms);
	EXPECT_EQ(Callbacks::get().handle_count(), 0u);
}

TEST_F(EndToEnd, PageEditsArriveOnlyThroughThePump)
{
	CrdtDocumentHandle* Handle = open("doc1");
	ASSERT_NE(Handle, nullptr);
	EXPECT_EQ(std::string(Handle->url), std::string(Server.url) + "/doc1/" + Schema);
	CrdtBranch* Root = crdt_doc_root_map(Handle->doc, "root");
	// Nothing has been pumped yet: the document already holds the page's content when the handle
	// is handed over.
	EXPECT_EQ(text_of(Handle->doc, Root, "title"), "first");

	Page->set("doc1", "title", Any::string("second"));
	// Gives the edit time to travel, so that the old title below shows a message waiting for the
	// pump and not merely one still on its way.
	std::this_thread::sleep_for(100ms);
	EXPECT_EQ(text_of(Handle->doc, Root, "title"), "first");
	// The pump runs inside the condition because the edit may arrive after any number of polls;
	// each poll empties the channel and then looks at the title.
	EXPECT_TRUE(wait_until([&]
		{
			while (crdt_document_apply_next_message(Handle))
			{
			}
			return text_of(Handle->doc, Root, "title") == "second";
		}));
}

TEST_F(EndToEnd, NativeCommitsReachThePageAndAreNotEchoed)
{
	CrdtDocumentHandle* Handle = open("doc1");
	ASSERT_NE(Handle, nullptr);
	CrdtBranch* Root = crdt_doc_root_map(Handle->doc, "root");
	// The rest of the opening sync exchange may still be on its way.
	drain(Handle);
	CrdtTxn* Txn = crdt_txn_begin_write(Handle->doc, 0, nullptr);
	ASSERT_NE(Txn, nullptr);
	const CrdtInput Value = crdt_input_float(42);
	crdt_map_insert(Root, Txn, "native", &Value);
	crdt_txn_commit(Txn);

	ASSERT_TRUE(wait_until([&]
		{
			const Any Page_ = Page->caller_facing_json("doc1");
			return Page_.find("native") && Page_.find("native")->as_number() == 42;
		}));
	// The edit was made in the document of the schema's room, yet it has to turn up in the page's
	// copy of the primary room as well, which is the one a save reads.
	ASSERT_TRUE(wait_until([&] { return Page->primary_json("doc1").find("native") != nullptr; }));
	std::this_thread::sleep_for(100ms);
	// drain() left the channel empty before the commit, so a message found here could only have
	// been sent since, and an echo of the commit would be one.
	EXPECT_FALSE(crdt_document_apply_next_message(Handle));
}

TEST_F(EndToEnd, SaveDeliversThePrimaryCopyOnceTheStampIsThere)
{
	CrdtDocumentHandle* Handle = open("doc1");
	ASSERT_NE(Handle, nullptr);
	// Requested while no stamp exists, so the save has to wait. The first stamp, 1699999999, is
	// one short of the requested 1700000000 and must not release it; the equal stamp further down
	// must.
	ASSERT_TRUE(crdt_document_save(1700000000, &Server, Handle, &Callbacks::on_bytes));
	Page->set("doc1", "_lastSaveTimestamp", Any::number(1699999999));
	std::this_thread::sleep_for(100ms);
	EXPECT_EQ(Callbacks::get().save_count(), 0u);

	Page->set("doc1", "_lastSaveTimestamp", Any::number(1700000000));
	ASSERT_TRUE(wait_until([&] { return Callbacks::get().save_count() == 1; }));
	// The handle was never pumped: the save reads the primary copy.
	wefta::Doc Restored;
	ASSERT_TRUE(wefta::doc::apply_update_v1(Restored, Callbacks::get().Saves[0]));
	wefta::ReadTransaction Txn = wefta::doc::begin_read(Restored);
	const Any Saved = wefta::MapRef(PagePeer::root_of(Restored)).to_json(Txn);
	// Comparing the whole map, not just the title, also covers the stamp entry that released the
	// save.
	EXPECT_TRUE(wefta::any::eq(Saved, Page->caller_facing_json("doc1"))) << wefta::any::to_json_text(Saved);
	EXPECT_EQ(wefta::any::to_json_text(*Saved.find("title")), R"("first")");

	// A stamp already present delivers at once, still without the handle being pumped.
	ASSERT_TRUE(crdt_document_save(1600000000, &Server, Handle, &Callbacks::on_bytes));
	// 1600000000 lies below the stamp 1700000000 already in the document, so the condition holds
	// from the start. The 50 ms limit is what checks the promptness.
	EXPECT_TRUE(wait_until([&] { return Callbacks::get().save_count() == 2; }, 50ms));
}

TEST_F(EndToEnd, DestroyingAHandleClosesBothOfItsConnections)
{
	CrdtDocumentHandle* Handle = open("doc1");
	ASSERT_NE(Handle, nullptr);
	const std::string CallerPath = std::string("/doc1/") + Schema;
	// Two peers in each room are the page and the handle. Waiting for both first matters, because
	// a count of 1 later could otherwise mean that the handle had not joined yet.
	ASSERT_TRUE(wait_until([&] { return relay().peer_count("/doc1/primary") == 2 && relay().peer_count(CallerPath) == 2; }));
	{
		const std::lock_guard Lock(Callbacks::get().Mutex);
		// Taken off the list before it is destroyed, or TearDown would destroy the same handle
		// again.
		Callbacks::get().Handles.clear();
	}
	crdt_document_destroy(Handle);
	EXPECT_TRUE(wait_until([&] { return relay().peer_count("/doc1/primary") == 1 && relay().peer_count(CallerPath) == 1; }));
}

TEST_F(EndToEnd, AnnouncingTheSameIdTwiceHandsOverTwoHandles)
{
	ASSERT_NE(open("doc1"), nullptr);
	// A number opens nothing, so the expected total is 2: one handle from open() and one from the
	// second "doc1".
	Page->announce(Any::number(3));
	Page->announce(Any::string("doc1"));
	ASSERT_TRUE(wait_until([&] { return Callbacks::get().handle_count() == 2; }));
	// Leaves time for a third handle, which the wait for exactly 2 would not have noticed.
	std::this_thread::sleep_for(100ms);
	EXPECT_EQ(Callbacks::get().handle_count(), 2u);
}

TEST_F(EndToEnd, StopReturnsQuicklyWhileASaveWaits)
{
	CrdtDocumentHandle* Handle = open("doc1");
	ASSERT_NE(Handle, nullptr);
	// No stamp is ever written in this test, so the save cannot complete and the final count must
	// stay 0.
	ASSERT_TRUE(crdt_document_save(4000000000u, &Server, Handle, &Callbacks::on_bytes));
	std::this_thread::sleep_for(50ms);
	Page.reset();
	{
		const std::lock_guard Lock(Callbacks::get().Mutex);
		for (CrdtDocumentHandle* Each : Callbacks::get().Handles)
		{
			crdt_document_destroy(Each);
		}
		Callbacks::get().Handles.clear();
	}
	// The clock starts after the page and the handles are gone, so the 250 ms limit covers the
	// stop alone.
	const auto Start = std::chrono::steady_clock::now();
	crdt_server_stop(Server);
	std::memset(&Server, 0, sizeof(Server));
	EXPECT_LT(std::chrono::steady_clock::now() - Start, 250ms);
	EXPECT_EQ(Callbacks::get().save_count(), 0u);
}

// The whole state opens in a fresh document, which writes the same bytes again.
void expect_reopens(const std::vector<std::uint8_t>& State)
{
	wefta::Doc Fresh;
	// A failed ASSERT_TRUE leaves only this function; the calling test goes on.
	ASSERT_TRUE(wefta::doc::apply_update_v1(Fresh, State));
	wefta::ReadTransaction Txn = wefta::doc::begin_read(Fresh);
	// The empty second argument is a state vector that knows nothing, so the encoding holds
	// everything and can be compared with State byte by byte.
	EXPECT_EQ(wefta::store::encode_state_as_update_v1(Txn.store(), {}), State);
}

TEST_F(EndToEnd, NoPeerMakesTheDocumentUnreadable)
{
	CrdtDocumentHandle* Handle = open("doc1");
	ASSERT_NE(Handle, nullptr);
	drain(Handle);
	// An update (a move block whose parent is missing), then a step 2 whose block names the move
	// as its parent: into the handle's room and into the primary copy's.
	const std::vector<std::uint8_t> Poison[] = {
		{0x00, 0x02, 0x11, 0x01, 0x01, 0x05, 0x60, 0x1b, 0x00, 0x00, 0x00, 0x95, 0x1d, 0x04, 0x01, 0x00, 0x00, 0x00, 0x01, 0x00},
		{0x00, 0x01, 0x11, 0x01, 0x01, 0x05, 0x01, 0x13, 0x00, 0x05, 0x60, 0x04, 0x00, 0x14, 0x00, 0x01, 0x00, 0x6b, 0x02, 0x61},
	};
	// Raw clients join the two rooms as further peers, because the page's engine would only send
	// messages it had built itself.
	WsTestClient IntoCaller(port(), std::string("/doc1/") + Schema);
	WsTestClient IntoPrimary(port(), "/doc1/primary");
	for (const std::vector<std::uint8_t>& Message : Poison)
	{
		IntoCaller.send_binary(Message);
		IntoPrimary.send_binary(Message);
	}
	// The handle applies these messages here, before the good edit is made, so that edit meets a
	// document that has already been through them.
	drain(Handle);

	// The connection still takes good messages.
	Page->set("doc1", "title", Any::string("second"));
	CrdtBranch* Root = crdt_doc_root_map(Handle->doc, "root");
	ASSERT_TRUE(wait_until([&]
		{
			while (crdt_document_apply_next_message(Handle))
			{
			}
			return text_of(Handle->doc, Root, "title") == "second";
		}));
	{
		// Both rooms received the messages, so both results are checked: the handle's document
		// here, and the primary copy through the saved bytes at the end.
		wefta::ReadTransaction Txn = wefta::doc::begin_read(Handle->doc->Doc);
		expect_reopens(wefta::store::encode_state_as_update_v1(Txn.store(), {}));
	}

	// The title has to be in the primary copy before the stamp is written, so the save that the
	// stamp releases is taken after the good edit.
	ASSERT_TRUE(wait_until([&]
		{
			const Any Primary = Page->primary_json("doc1");
			return Primary.find("title") && Primary.find("title")->as_string() == "second";
		}));
	ASSERT_TRUE(crdt_document_save(1700000000, &Server, Handle, &Callbacks::on_bytes));
	Page->set("doc1", "_lastSaveTimestamp", Any::number(1700000000));
	ASSERT_TRUE(wait_until([&] { return Callbacks::get().save_count() == 1; }));
	expect_reopens(Callbacks::get().Saves[0]);
}

// An update message holding one item of client `Hostile` whose parent is `Parent`, given as a
// map entry with no origins: 14 bytes for small ids.
std::vector<std::uint8_t> item_under(std::uint8_t Hostile, wefta::Id Parent)
{
	wefta::ByteBuffer Update;
	// The cast is needed because a braced list must deduce one element type and the literals are
	// int; each value is narrowed to a byte as the loop variable takes it.
	for (const std::uint8_t Byte : {0x01, 0x01, int(Hostile), 0x00, 0x08, 0x00})
	{
		Update.write_u8(Byte);
	}
	// Ids are variable-length, one byte each below 128. The update is then 6 + 1 + 1 + 3 = 11
	// bytes, and two header bytes plus a one-byte length from write_buf make the 14; larger ids
	// lengthen the message.
	Update.write_var_uint(Parent.client);
	Update.write_var_uint(Parent.clock);
	for (const std::uint8_t Byte : {0x01, 0x78, 0x00})
	{
		Update.write_u8(Byte);
	}
	wefta::ByteBuffer Message;
	Message.write_u8(0x00);
	Message.write_u8(0x02);
	Message.write_buf(std::span(Update.data(), Update.size()));
	return Message.take();
}

TEST_F(EndToEnd, APeerNamingTheWritersNextClocksStopsNoExchange)
{
	CrdtDocumentHandle* Handle = open("doc1");
	ASSERT_NE(Handle, nullptr);
	drain(Handle);
	// What any peer of the room learns from a sync step 1: who writes and at which clock.
	wefta::Id PageNext{};
	// This edit changes nothing. It is used for access to the page's store, from which the client
	// id and next clock are read.
	Page->edit("doc1", [&](wefta::WriteTransaction& Txn, const wefta::MapRef&) {
		PageNext.client = Txn.store().options.client_id;
		PageNext.clock = Txn.store().blocks.client_next_clock(PageNext.client);
	});
	wefta::Id NativeNext{};
	{
		wefta::ReadTransaction Txn = wefta::doc::begin_read(Handle->doc->Doc);
		// The next clock is one its writer has not used yet: a client whose blocks cover clocks 0
		// to 4 has 5 as its next.
		NativeNext.client = Txn.store().options.client_id;
		NativeNext.clock = Txn.store().blocks.client_next_clock(NativeNext.client);
	}
	WsTestClient Hostile(port(), std::string("/doc1/") + Schema);
	// Each item names a parent that does not exist yet, one id belonging to the page and one to
	// the handle's document. The next edit of each writer then creates a block at exactly that id.
	Hostile.send_binary(item_under(7, PageNext));
	Hostile.send_binary(item_under(8, NativeNext));
	drain(Handle);

	// Both sides go on writing at those clocks, and each sees the other's edits.
	Page->set("doc1", "title", Any::string("from the page"));
	CrdtBranch* Root = crdt_doc_root_map(Handle->doc, "root");
	ASSERT_TRUE(wait_until([&] {
		while (crdt_document_apply_next_message(Handle))
		{
		}
		return text_of(Handle->doc, Root, "title") == "from the page";
	}));
	// The first commit starts at the clock that client 8's item named, and the second continues
	// after it, so writing is checked both at that clock and beyond it.
	for (const char* Key : {"native", "again"})
	{
		CrdtTxn* Txn = crdt_txn_begin_write(Handle->doc, 0, nullptr);
		ASSERT_NE(Txn, nullptr);
		const CrdtInput Value = crdt_input_string(Key);
		crdt_map_insert(Root, Txn, Key, &Value);
		crdt_txn_commit(Txn);
	}
	ASSERT_TRUE(wait_until([&] {
		const Any Seen = Page->caller_facing_json("doc1");
		return Seen.find("native") && Seen.find("again");
	}));
	// A second page edit shows that the page's direction still works after the handle's commits
	// have been merged.
	Page->set("doc1", "title", Any::string("once more"));
	ASSERT_TRUE(wait_until([&] {
		while (crdt_document_apply_next_message(Handle))
		{
		}
		return text_of(Handle->doc, Root, "title") == "once more";
	}));
	wefta::ReadTransaction Txn = wefta::doc::begin_read(Handle->doc->Doc);
	expect_reopens(wefta::store::encode_state_as_update_v1(Txn.store(), {}));

}

// Upgraded connections that another program opens and then leaves idle; those the relay refused
// are not kept.
std::vector<boost::asio::ip::tcp::socket> idle_upgrades(boost::asio::io_context& Context, std::uint16_t Port, int Count, int& Refused)
{
	std::vector<boost::asio::ip::tcp::socket> Open;
	// The handshake is written by hand on a bare socket, so nothing on this side reads or answers
	// once the upgrade is done.
	const std::string Request = "GET /doc1/" + std::string(Schema)
		+ " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
		  "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
	for (int Index = 0; Index < Count; ++Index)
	{
		boost::asio::ip::tcp::socket Socket(Context);
		Socket.connect({boost::asio::ip::address_v4::loopback(), Port});
		boost::asio::write(Socket, boost::asio::buffer(Request));
		boost::asio::streambuf Answer;
		// This overload throws on an error, so a refusal counts only if the relay sends a complete
		// response head; a connection closed without one would fail the test.
		boost::asio::read_until(Socket, Answer, "\r\n\r\n");
		const std::string Head(boost::asio::buffers_begin(Answer.data()), boost::asio::buffers_end(Answer.data()));
		if (Head.rfind("HTTP/1.1 101", 0) == 0)
		{
			// Moved into the result, the socket stays open until the caller drops the vector. A
			// refused one is closed by its destructor at the end of the iteration.
			Open.push_back(std::move(Socket));
		}
		else
		{
			++Refused;
		}
	}
	return Open;
}

TEST_F(EndToEnd, IdleConnectionsOfAnotherProgramLeaveRoomForThePage)
{
	// Declared before the sockets, since they must be destroyed before the context they belong to.
	boost::asio::io_context Context;
	int Refused = 0;
	std::vector<boost::asio::ip::tcp::socket> Idle = idle_upgrades(Context, port(), 4095, Refused);
	// Each attempt ends up in exactly one of the two counts. The check below needs at least one
	// refusal, which proves that the relay's limit was really reached.
	EXPECT_EQ(Idle.size() + Refused, 4095u);
	EXPECT_GT(Refused, 0);

	// A page that comes now still connects, and it and the application sync both ways.
	Page = std::make_unique<PagePeer>(Server.url, Schema);
	ASSERT_TRUE(wait_until([&] { return Page->registration_json().find("registeredClients") != nullptr; }));
	CrdtDocumentHandle* Handle = open("doc1");
	ASSERT_NE(Handle, nullptr);
	CrdtBranch* Root = crdt_doc_root_map(Handle->doc, "root");
	EXPECT_TRUE(wait_until([&]
		{
			while (crdt_document_apply_next_message(Handle))
			{
			}
			return text_of(Handle->doc, Root, "title") == "first";
		}));
	CrdtTxn* Txn = crdt_txn_begin_write(Handle->doc, 0, nullptr);
	ASSERT_NE(Txn, nullptr);
	const CrdtInput Value = crdt_input_float(7);
	crdt_map_insert(Root, Txn, "native", &Value);
	crdt_txn_commit(Txn);
	EXPECT_TRUE(wait_until([&]
		{
			const Any Seen = Page->caller_facing_json("doc1");
			return Seen.find("native") && Seen.find("native")->as_number() == 7;
		}));
}
}
