/* The C interface as a C caller sees it: compiled as C11 against the public header only (the
 * page at the other end of the relay comes from a test helper). It checks the frozen record
 * layouts and walks the lifecycle in the caller's order: start, register, adopt the handed-over
 * document, pump, read and write, save, destroy, stop. */
#define _POSIX_C_SOURCE 200809L

#include "kor_crdt.h"
#include "tests/CrdtLib/bridge/CTestPage.h"

#include <stdatomic.h>
#include <stddef.h>
#include <stdio.h>
#include <string.h>
#include <time.h>

/* Failed checks are counted instead of ending the run, and main turns a nonzero count into exit
   code 1. */
static int Failures = 0;

/* The do-while wrapper makes the macro one statement, so it can stand unbraced in an if. */
#define CHECK(Condition)                                                                  \
	do                                                                                    \
	{                                                                                     \
		if (!(Condition))                                                                 \
		{                                                                                 \
			fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #Condition); \
			++Failures;                                                                   \
		}                                                                                 \
	} while (0)

struct Layout
{
	const char* Name;
	size_t Actual;
	size_t Expected;
};

/* Each macro expands to one initializer of struct Layout, with the measured expression spelled out
   as its name. */
#define SIZE(Type, Expected) {"sizeof(" #Type ")", sizeof(Type), Expected}
#define AT(Type, Field, Expected) {"offsetof(" #Type ", " #Field ")", offsetof(Type, Field), Expected}

/* The numbers assume 8-byte pointers. In CrdtInput, for example, the tag is at 0, len at 4, the
   value at 8 and the second pointer at 16, which makes 24 bytes. */
static void check_layouts(void)
{
	const struct Layout Layouts[] = {
		SIZE(CrdtServerRecord, 32),
		AT(CrdtServerRecord, url, 0),
		AT(CrdtServerRecord, runtime, 8),
		AT(CrdtServerRecord, accept_task, 16),
		AT(CrdtServerRecord, registration_task, 24),

		SIZE(CrdtDocumentHandle, 40),
		AT(CrdtDocumentHandle, url, 0),
		AT(CrdtDocumentHandle, connection, 8),
		AT(CrdtDocumentHandle, doc, 16),
		AT(CrdtDocumentHandle, cancel, 24),
		AT(CrdtDocumentHandle, primary, 32),

		SIZE(CrdtInput, 24),
		AT(CrdtInput, tag, 0),
		AT(CrdtInput, len, 4),
		AT(CrdtInput, value, 8),
		AT(CrdtInput, value.num, 8),
		AT(CrdtInput, value.ptr, 8),
		AT(CrdtInput, values, 16),

		SIZE(CrdtOutput, 16),
		AT(CrdtOutput, tag, 0),
		AT(CrdtOutput, len, 4),
		AT(CrdtOutput, value, 8),
		AT(CrdtOutput, value.integer, 8),
		AT(CrdtOutput, value.branch, 8),

		SIZE(CrdtMapEntry, 24),
		AT(CrdtMapEntry, key, 0),
		AT(CrdtMapEntry, value, 8),
		AT(CrdtMapEntry, value.tag, 8),
		AT(CrdtMapEntry, value.len, 12),
		AT(CrdtMapEntry, value.value, 16),

		SIZE(CrdtEvent, 24),
		SIZE(CrdtEventBody, 16),
		AT(CrdtEvent, kind, 0),
		AT(CrdtEvent, body, 8),
		AT(CrdtEvent, body.event, 8),
		AT(CrdtEvent, body.txn, 16),

		SIZE(CrdtPathSegment, 16),
		AT(CrdtPathSegment, tag, 0),
		AT(CrdtPathSegment, value.key, 8),
		AT(CrdtPathSegment, value.index, 8),

		SIZE(CrdtBranchId, 16),
		AT(CrdtBranchId, client_or_len, 0),
		AT(CrdtBranchId, value.clock, 8),
		AT(CrdtBranchId, value.name, 8),
	};
	for (size_t Index = 0; Index < sizeof(Layouts) / sizeof(Layouts[0]); ++Index)
	{
		if (Layouts[Index].Actual != Layouts[Index].Expected)
		{
			fprintf(stderr, "%s is %zu, not %zu\n", Layouts[Index].Name, Layouts[Index].Actual, Layouts[Index].Expected);
			++Failures;
		}
	}
	/* Offsets do not show a field's width: a one-byte tag before len at 4 leaves padding that a
	   wider tag could fill unnoticed. The null pointer is not followed, since sizeof does not
	   evaluate its operand. */
	CHECK(sizeof(((CrdtInput*)0)->tag) == 1 && sizeof(((CrdtOutput*)0)->len) == 4);
	CHECK(sizeof(((CrdtBranchId*)0)->client_or_len) == 8 && sizeof(((CrdtPathSegment*)0)->tag) == 1);
}

/* Needs no server or document: the inputs come from the constructors and the output is filled in
   by hand. */
static void check_values(void)
{
	const CrdtInput Null = crdt_input_null();
	CHECK(Null.tag == -1 && Null.len == 0);
	const CrdtInput Flag = crdt_input_bool(true);
	CHECK(Flag.tag == -8 && Flag.len == 1 && Flag.value.flag);
	const CrdtInput Number = crdt_input_float(1.5);
	CHECK(Number.tag == -7 && Number.len == 1 && Number.value.num == 1.5);
	const char* Text = "text";
	const CrdtInput String = crdt_input_string(Text);
	/* The len of a string input is 1 and not its four characters. Comparing pointers shows that
	   the input borrows the caller's text, which must therefore outlive it. */
	CHECK(String.tag == -5 && String.len == 1 && String.value.str == Text);
	const CrdtInput Array = crdt_input_array(NULL, 0);
	CHECK(Array.tag == 1 && Array.len == 0 && Array.value.values == NULL);
	const char* Keys[] = {"a", "b"};
	const CrdtInput Values[] = {crdt_input_null(), crdt_input_float(2)};
	const CrdtInput Map = crdt_input_map(Keys, Values, 2);
	/* A map input also borrows both arrays, with the keys in the value and the values in the
	   separate field. */
	CHECK(Map.tag == 2 && Map.len == 2 && Map.value.keys == Keys && Map.values == Values);

	CrdtOutput Output;
	memset(&Output, 0, sizeof(Output));
	Output.tag = -6;
	Output.len = 1;
	Output.value.integer = 42;
	/* A reader returns a pointer into the output when the tag fits and NULL otherwise, so the
	   other readers must all refuse this integer. */
	CHECK(crdt_output_read_int(&Output) != NULL && *crdt_output_read_int(&Output) == 42);
	CHECK(crdt_output_read_float(&Output) == NULL);
	CHECK(crdt_output_read_bool(&Output) == NULL && crdt_output_read_string(&Output) == NULL);
	CHECK(crdt_output_read_array(&Output) == NULL && crdt_output_read_map(&Output) == NULL);

	/* The destroy functions must accept NULL, the path one even with a nonzero length. */
	crdt_output_destroy(NULL);
	crdt_map_entry_destroy(NULL);
	crdt_path_destroy(NULL, 3);
}

/* The callbacks fill these while the main thread polls them, hence the atomics. */
static _Atomic(CrdtDocumentHandle*) Received = NULL;
static atomic_uint SavedBytes = 0;
static atomic_int DeepCalls = 0;

/* The shared-state module's callbacks: record the handle, copy the bytes, count the changes. */
static void on_document(CrdtDocumentHandle* Handle)
{
	/* The exchange passes ownership of the handle. One that nobody has claimed yet is destroyed
	   here, so a repeated announcement does not leak it. */
	CrdtDocumentHandle* Older = atomic_exchange(&Received, Handle);
	if (Older != NULL)
	{
		crdt_document_destroy(Older);
	}
}

static void on_bytes(const uint8_t* Bytes, uint32_t Length)
{
	(void)Bytes;
	/* The length alone is kept; the pointer is not used after the callback returns. */
	atomic_store(&SavedBytes, Length);
}

static void on_deep_change(void* State, uint32_t Count, const CrdtEvent* Events)
{
	(void)State;
	for (uint32_t Index = 0; Index < Count; ++Index)
	{
		uint32_t Length = 0;
		CrdtPathSegment* Path = crdt_map_event_path(&Events[Index].body, &Length);
		/* The path belongs to the callback and goes back with the length it came with. */
		crdt_path_destroy(Path, Length);
	}
	atomic_fetch_add(&DeepCalls, 1);
}

static void sleep_ms(long Milliseconds)
{
	/* 1500 ms becomes 1 s and 500000000 ns, since the nanosecond part must stay below one second. */
	const struct timespec Delay = {Milliseconds / 1000, (Milliseconds % 1000) * 1000000L};
	nanosleep(&Delay, NULL);
}

static void pump(CrdtDocumentHandle* Handle)
{
	/* The call itself does the work and returns false when there is nothing more to apply, so the
	   body is empty. */
	while (crdt_document_apply_next_message(Handle))
	{
	}
}

static int read_title(CrdtDocumentHandle* Handle, CrdtBranch* Root, const char* Expected)
{
	CrdtTxn* Txn = crdt_txn_begin_read(Handle->doc);
	CrdtOutput* Title = crdt_map_get(Root, Txn, "title");
	/* The transaction ends before the title is read: an output belongs to the caller and stays
	   valid until it is destroyed. */
	crdt_txn_commit(Txn);
	/* A missing title and one that is not a string both count as different, so callers can poll
	   before the value arrives. */
	const int bSame = Title != NULL && crdt_output_read_string(Title) != NULL && strcmp(crdt_output_read_string(Title), Expected) == 0;
	crdt_output_destroy(Title);
	return bSame;
}

static void check_document_lifecycle(CrdtServerRecord* Server)
{
	CHECK(crdt_server_open_registration(Server, "20251002_151405", on_document));
	CHECK(Server->registration_task != NULL);
	CTestPage* Page = test_page_start(Server->url, "20251002_151405");
	CHECK(Page != NULL);
	if (Page == NULL)
	{
		return;
	}
	test_page_serve(Page, "doc1");
	/* Written before the announcement, so the first pump of the new handle finds a title. */
	test_page_set_text(Page, "doc1", "title", "first");
	test_page_announce(Page, "doc1");
	/* Waits up to 1000 times 10 ms, about ten seconds, and stops as soon as a handle is there. */
	for (int Wait = 0; Wait < 1000 && atomic_load(&Received) == NULL; ++Wait)
	{
		sleep_ms(10);
	}
	/* Takes the handle out of the slot, so a later on_document cannot destroy it while it is in
	   use here. */
	CrdtDocumentHandle* Handle = atomic_exchange(&Received, NULL);
	CHECK(Handle != NULL);
	if (Handle == NULL)
	{
		test_page_stop(Page);
		return;
	}

	/* Adopt: the document's root map, observed deeply, then pumped. */
	CrdtBranch* Root = crdt_doc_root_map(Handle->doc, "root");
	/* Subscribed before the first pump, so the arriving content already counts as a change. */
	CrdtSubscription* Subscription = crdt_observe_deep(Root, NULL, on_deep_change);
	pump(Handle);
	CHECK(read_title(Handle, Root, "first"));

	test_page_set_text(Page, "doc1", "title", "second");
	int bArrived = 0;
	for (int Wait = 0; Wait < 1000 && !bArrived; ++Wait)
	{
		sleep_ms(5);
		/* Pumping belongs inside the loop, because the page's write shows up in this document once
		   its message is applied. */
		pump(Handle);
		bArrived = read_title(Handle, Root, "second");
	}
	CHECK(bArrived);
	CHECK(atomic_load(&DeepCalls) >= 1);

	CrdtTxn* Write = crdt_txn_begin_write(Handle->doc, 0, NULL);
	CHECK(Write != NULL);
	const CrdtInput Value = crdt_input_string("native");
	crdt_map_insert(Root, Write, "from", &Value);
	crdt_txn_commit(Write);
	/* Starts empty so that the first comparison in the loop reads a terminated string. The
	   expected text includes the JSON quotes. */
	char Seen[64] = "";
	for (int Wait = 0; Wait < 1000 && strcmp(Seen, "\"native\"") != 0; ++Wait)
	{
		sleep_ms(5);
		test_page_get_json(Page, "doc1", "from", Seen, sizeof(Seen));
	}
	CHECK(strcmp(Seen, "\"native\"") == 0);

	test_page_set_number(Page, "doc1", "_lastSaveTimestamp", 1000);
	/* The timestamp passed equals the one the page has just written; the bytes arrive through
	   on_bytes, which the loop below waits for. */
	CHECK(crdt_document_save(1000, Server, Handle, on_bytes));
	for (int Wait = 0; Wait < 1000 && atomic_load(&SavedBytes) == 0; ++Wait)
	{
		sleep_ms(5);
	}
	CHECK(atomic_load(&SavedBytes) > 0);

	/* The subscription ends while the document it observes still exists. */
	crdt_unobserve_deep(Subscription);
	crdt_document_destroy(Handle);
	test_page_stop(Page);
}

static void check_server_lifecycle(void)
{
	CrdtServerRecord Server = crdt_server_start();
	CHECK(Server.url != NULL && strncmp(Server.url, "ws://127.0.0.1:", 15) == 0);
	/* Port 0 asks the system for a free port, so the URL must show the one that was bound. */
	CHECK(Server.url != NULL && strcmp(Server.url, "ws://127.0.0.1:0") != 0);
	CHECK(Server.runtime != NULL && Server.accept_task != NULL && Server.registration_task == NULL);
	if (Server.url == NULL)
	{
		return;
	}
	crdt_server_allow_origin(&Server, "http://localhost:3000");
	check_document_lifecycle(&Server);
	crdt_server_stop(Server);
	/* Stop gets the record by value, so this copy would otherwise keep pointers that are no longer
	   valid. */
	memset(&Server, 0, sizeof(Server));

	/* A port that cannot be bound gives the all-zero record. */
	const CrdtServerRecord Failed = crdt_server_start_on_port(70000);
	/* 70000 lies above 65535, the highest port number. */
	CHECK(Failed.url == NULL && Failed.runtime == NULL);
	/* Stopping the record of a failed start must be harmless, so a caller need not tell the two
	   cases apart. */
	crdt_server_stop(Failed);
}

int main(void)
{
	check_layouts();
	check_values();
	check_server_lifecycle();
	if (Failures != 0)
	{
		fprintf(stderr, "%d checks failed\n", Failures);
		return 1;
	}
	printf("C interface checks passed\n");
	return 0;
}
