/*
 * The C interface of the static library: the loopback websocket relay server, the documents
 * that the HTML application opens, their transactions, values and observation.
 *
 * Every function has C linkage and plain C types. None reports failure by an exception or an
 * error code: a violated precondition writes its message to standard error and ends the
 * process. Records returned by pointer belong to the caller and are released by their own
 * destroy function; inputs stay the caller's and are copied; `CrdtBranch` pointers are borrowed
 * from their document. Texts are NUL-terminated UTF-8.
 *
 * The record layouts are a binary interface (x86-64, little-endian, natural alignment) and are
 * frozen by the assertions at the end of this file.
 */
#ifndef KOR_CRDT_H
#define KOR_CRDT_H

#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Opaque records of the library. */
typedef struct CrdtDoc CrdtDoc;
typedef struct CrdtTxn CrdtTxn;
typedef struct CrdtBranch CrdtBranch;
typedef struct CrdtArrayIter CrdtArrayIter;
typedef struct CrdtMapIter CrdtMapIter;
typedef struct CrdtSubscription CrdtSubscription;

/* ---- Server and document lifecycle ---------------------------------------------------------- */

/* A running server, returned by value. The caller reads only `url` and clears all 32 bytes after
 * `crdt_server_stop`. */
typedef struct CrdtServerRecord
{
	/* "ws://127.0.0.1:PORT", the address the relay listens on. */
	const char* url;
	void* runtime;
	void* accept_task;
	/* Null until `crdt_server_open_registration` has run. */
	void* registration_task;
} CrdtServerRecord;

/* One opened document, handed to the caller by the on-document callback and freed only by
 * `crdt_document_destroy`. */
typedef struct CrdtDocumentHandle
{
	/* The URL of the handle's own document connection: server URL, document id, schema version. */
	const char* url;
	void* connection;
	/* The document the caller reads and writes. */
	CrdtDoc* doc;
	void* cancel;
	void* primary;
} CrdtDocumentHandle;

/* Called once for every document the library opens, on a runtime worker thread. The callee owns
 * the handle; it should only record it and return. */
typedef void (*CrdtOnDocumentFn)(CrdtDocumentHandle* handle);

/* Called once per save, on a runtime worker thread, with the encoded document. The bytes belong
 * to the library and are freed when the callback returns. */
typedef void (*CrdtOnBytesFn)(const uint8_t* bytes, uint32_t len);

/* Starts the relay on a port the system chooses; returns once it listens. */
CrdtServerRecord crdt_server_start(void);

/* Starts the relay on 127.0.0.1 and `port` (0: the system chooses); returns once it listens. A
 * server that cannot start (a port above 65535 or in use) is reported on standard error and
 * gives the all-zero record: its `url` is null. */
CrdtServerRecord crdt_server_start_on_port(uint32_t port);

/* Lets websocket upgrade requests that carry this exact `Origin` header in. Requests that carry
 * any other origin are refused; requests without one (the application's own) are always let in. */
void crdt_server_allow_origin(CrdtServerRecord* server, const char* origin);

/* Registers this client under `schema_version` in the registration document; `on_document` then
 * receives every document the HTML application makes current. Always true. */
bool crdt_server_open_registration(CrdtServerRecord* server, const char* schema_version, CrdtOnDocumentFn on_document);

/* Applies one waiting incoming message to the handle's document. False when none is waiting. No
 * transaction may be open on the document. */
bool crdt_document_apply_next_message(CrdtDocumentHandle* handle);

/* Delivers the whole document through `on_bytes` once its copy shows "_lastSaveTimestamp" (a
 * number) at or above `timestamp`. Always true; the bytes arrive later, or never when the handle
 * is destroyed or the server stopped first. */
bool crdt_document_save(uint32_t timestamp, CrdtServerRecord* server, CrdtDocumentHandle* handle, CrdtOnBytesFn on_bytes);

/* Closes both connections of the document, ends any save still waiting on it without calling
 * its `on_bytes`, and frees the handle. */
void crdt_document_destroy(CrdtDocumentHandle* handle);

/* Stops every task of the server within about 100 ms and frees the record's contents. */
void crdt_server_stop(CrdtServerRecord server);

/* ---- Values --------------------------------------------------------------------------------- */

/* Tags of `CrdtInput` and `CrdtOutput`: -8 to 0 are plain values, 1 to 8 shared types or a
 * sub-document, 9 (outputs only) a shared type of no known kind. */
enum
{
	CRDT_TAG_BOOL = -8,
	CRDT_TAG_FLOAT = -7,
	CRDT_TAG_INT = -6,
	CRDT_TAG_STRING = -5,
	CRDT_TAG_BUFFER = -4,
	CRDT_TAG_ANY_ARRAY = -3,
	CRDT_TAG_ANY_MAP = -2,
	CRDT_TAG_NULL = -1,
	CRDT_TAG_UNDEFINED = 0,
	CRDT_TAG_ARRAY = 1,
	CRDT_TAG_MAP = 2,
	CRDT_TAG_TEXT = 3,
	CRDT_TAG_XML_ELEMENT = 4,
	CRDT_TAG_XML_TEXT = 5,
	CRDT_TAG_XML_FRAGMENT = 6,
	CRDT_TAG_DOC = 7,
	CRDT_TAG_WEAK = 8,
	CRDT_TAG_UNKNOWN = 9
};

typedef struct CrdtInput CrdtInput;

/* A value to insert, built by the caller. */
struct CrdtInput
{
	int8_t tag;
	/* Element or entry count of the array and map kinds, 1 for single values, 0 for null. */
	uint32_t len;
	union
	{
		bool flag;
		double num;
		int64_t integer;
		/* Strings, the initial text of texts, the tag name of an XML element. */
		const char* str;
		const uint8_t* buf;
		/* Elements of plain and shared arrays. */
		const CrdtInput* values;
		/* Keys of plain and shared maps; their values are in `values` below. */
		const char* const* keys;
		/* CRDT_TAG_DOC: the `CrdtDoc` of the sub-document, which gains a reference. CRDT_TAG_WEAK:
		 * the engine's shared weak-link source, whose reference the new link shares. */
		void* ptr;
	} value;
	/* The map kinds only: the `len` values that go with `value.keys`. */
	const CrdtInput* values;
};

typedef struct CrdtOutput CrdtOutput;
typedef struct CrdtMapEntry CrdtMapEntry;

/* A value handed back by the library; what it points to belongs to it. */
struct CrdtOutput
{
	int8_t tag;
	/* Byte length of a string or buffer, count of a plain array or map, 1 for single values and
	 * shared types, 0 for null and undefined. */
	uint32_t len;
	union
	{
		bool flag;
		double num;
		int64_t integer;
		char* str;
		const uint8_t* buf;
		CrdtOutput* values;
		CrdtMapEntry* entries;
		CrdtBranch* branch;
		/* A cell holding a counted reference to a sub-document, owned by the output; it serves as
		 * that document's `CrdtDoc` while the output lives. */
		CrdtDoc* doc;
	} value;
};

struct CrdtMapEntry
{
	char* key;
	CrdtOutput value;
};

CrdtInput crdt_input_null(void);
CrdtInput crdt_input_bool(bool flag);
CrdtInput crdt_input_float(double number);
CrdtInput crdt_input_string(const char* str);
/* A new shared array with these initial elements (null and 0 for an empty one). */
CrdtInput crdt_input_array(const CrdtInput* items, uint32_t count);
/* A new shared map with these initial entries (null, null and 0 for an empty one). */
CrdtInput crdt_input_map(const char* const* keys, const CrdtInput* values, uint32_t count);

/* Each reader accepts one tag and gives null for any other; none converts between kinds. */
const bool* crdt_output_read_bool(const CrdtOutput* output);
const double* crdt_output_read_float(const CrdtOutput* output);
const int64_t* crdt_output_read_int(const CrdtOutput* output);
const char* crdt_output_read_string(const CrdtOutput* output);
CrdtBranch* crdt_output_read_array(const CrdtOutput* output);
CrdtBranch* crdt_output_read_map(const CrdtOutput* output);

/* Frees an output returned by the library and what it owns; null is accepted. */
void crdt_output_destroy(CrdtOutput* output);

/* ---- Transactions, maps and arrays ---------------------------------------------------------- */

/* Null while a write transaction is open on the document. */
CrdtTxn* crdt_txn_begin_read(CrdtDoc* doc);
/* Null while any transaction is open. `origin_len` 0 means no origin. */
CrdtTxn* crdt_txn_begin_write(CrdtDoc* doc, uint32_t origin_len, const uint8_t* origin);
/* Commits (or, for a read transaction, releases) and frees the transaction. */
void crdt_txn_commit(CrdtTxn* txn);

/* The root-level map of that name, created when missing. No transaction may be open. */
CrdtBranch* crdt_doc_root_map(CrdtDoc* doc, const char* name);

uint32_t crdt_array_len(const CrdtBranch* array);
/* Null when `index` is not below the length. */
CrdtOutput* crdt_array_get(const CrdtBranch* array, const CrdtTxn* txn, uint32_t index);
void crdt_array_insert_range(CrdtBranch* array, CrdtTxn* txn, uint32_t index, const CrdtInput* items, uint32_t count);
void crdt_array_remove_range(CrdtBranch* array, CrdtTxn* txn, uint32_t index, uint32_t length);
/* Nothing changes when `target` is `source` or `source` + 1. */
void crdt_array_move(CrdtBranch* array, CrdtTxn* txn, uint32_t source, uint32_t target);
CrdtArrayIter* crdt_array_iter(const CrdtBranch* array, const CrdtTxn* txn);
/* Null after the last element. */
CrdtOutput* crdt_array_iter_next(CrdtArrayIter* iterator);
void crdt_array_iter_destroy(CrdtArrayIter* iterator);

/* Null when the key is absent or its value was removed. */
CrdtOutput* crdt_map_get(const CrdtBranch* map, const CrdtTxn* txn, const char* key);
void crdt_map_insert(CrdtBranch* map, CrdtTxn* txn, const char* key, const CrdtInput* value);
/* True when a live value was removed. */
bool crdt_map_remove(CrdtBranch* map, CrdtTxn* txn, const char* key);
CrdtMapIter* crdt_map_iter(const CrdtBranch* map, const CrdtTxn* txn);
/* The next live entry, null after the last. */
CrdtMapEntry* crdt_map_iter_next(CrdtMapIter* iter);
void crdt_map_iter_destroy(CrdtMapIter* iter);
void crdt_map_entry_destroy(CrdtMapEntry* entry);

/* ---- Observation, event paths and branch identities ----------------------------------------- */

/* The part of a `CrdtEvent` that the path functions take. */
typedef struct CrdtEventBody
{
	const void* event;
	const CrdtTxn* txn;
} CrdtEventBody;

typedef struct CrdtEvent
{
	/* The kind of shared type the event is about, numbered like the output tags (1 to 8). */
	uint8_t kind;
	CrdtEventBody body;
} CrdtEvent;

enum
{
	CRDT_PATH_KEY = 1,
	CRDT_PATH_INDEX = 2
};

typedef struct CrdtPathSegment
{
	uint8_t tag;
	union
	{
		/* CRDT_PATH_KEY: a copy of the map key, owned by the segment array. */
		char* key;
		/* CRDT_PATH_INDEX: the array index. */
		uint32_t index;
	} value;
} CrdtPathSegment;

/* The identity of a shared type: a nested type by the (client, clock) of the item that holds it;
 * a root type by minus the byte length of its name and a pointer to the name's bytes, which are
 * not NUL-terminated and stay valid as long as the document. */
typedef struct CrdtBranchId
{
	int64_t client_or_len;
	union
	{
		uint32_t clock;
		const uint8_t* name;
	} value;
} CrdtBranchId;

/* Runs inside every commit that changed the observed type or anything below it, on the
 * committing thread; the events live only during the call. */
typedef void (*CrdtObserveFn)(void* state, uint32_t count, const CrdtEvent* events);

CrdtSubscription* crdt_observe_deep(CrdtBranch* shared_type, void* state, CrdtObserveFn callback);
void crdt_unobserve_deep(CrdtSubscription* subscription);

/* The path from the observed type to the event's target, outermost first; its length goes to
 * `out_count`. An empty path is a non-null placeholder. */
CrdtPathSegment* crdt_map_event_path(const CrdtEventBody* e, uint32_t* out_count);
CrdtPathSegment* crdt_array_event_path(const CrdtEventBody* e, uint32_t* out_count);
CrdtPathSegment* crdt_weak_event_path(const CrdtEventBody* e, uint32_t* out_count);
/* The keys of its own map that an event of kind 2 inserted, updated or removed, as key segments
 * in byte order; their number goes to `out_count`. None is a non-null placeholder. Freed with
 * `crdt_path_destroy`. */
CrdtPathSegment* crdt_map_event_keys(const CrdtEventBody* e, uint32_t* out_count);
/* Frees the key copies and the array; nothing for null or a count of 0. */
void crdt_path_destroy(CrdtPathSegment* segments, uint32_t count);

CrdtBranchId crdt_branch_id(const CrdtBranch* branch);
/* The shared type of that identity, or null. A root type is never created here. */
CrdtBranch* crdt_branch_from_id(const CrdtBranchId* id, const CrdtTxn* txn);

/* ---- Frozen layouts ------------------------------------------------------------------------- */

#ifdef __cplusplus
#define KOR_CRDT_ASSERT(condition, what) static_assert(condition, what)
#else
#define KOR_CRDT_ASSERT(condition, what) _Static_assert(condition, what)
#endif

KOR_CRDT_ASSERT(sizeof(void*) == 8, "the interface is laid out for 64-bit pointers");
KOR_CRDT_ASSERT(sizeof(bool) == 1, "bool is one byte");

KOR_CRDT_ASSERT(sizeof(CrdtServerRecord) == 32, "CrdtServerRecord is 32 bytes");
KOR_CRDT_ASSERT(offsetof(CrdtServerRecord, url) == 0, "CrdtServerRecord.url");
KOR_CRDT_ASSERT(offsetof(CrdtServerRecord, runtime) == 8, "CrdtServerRecord.runtime");
KOR_CRDT_ASSERT(offsetof(CrdtServerRecord, accept_task) == 16, "CrdtServerRecord.accept_task");
KOR_CRDT_ASSERT(offsetof(CrdtServerRecord, registration_task) == 24, "CrdtServerRecord.registration_task");

KOR_CRDT_ASSERT(sizeof(CrdtDocumentHandle) == 40, "CrdtDocumentHandle is 40 bytes");
KOR_CRDT_ASSERT(offsetof(CrdtDocumentHandle, url) == 0, "CrdtDocumentHandle.url");
KOR_CRDT_ASSERT(offsetof(CrdtDocumentHandle, connection) == 8, "CrdtDocumentHandle.connection");
KOR_CRDT_ASSERT(offsetof(CrdtDocumentHandle, doc) == 16, "CrdtDocumentHandle.doc");
KOR_CRDT_ASSERT(offsetof(CrdtDocumentHandle, cancel) == 24, "CrdtDocumentHandle.cancel");
KOR_CRDT_ASSERT(offsetof(CrdtDocumentHandle, primary) == 32, "CrdtDocumentHandle.primary");

KOR_CRDT_ASSERT(sizeof(CrdtInput) == 24, "CrdtInput is 24 bytes");
KOR_CRDT_ASSERT(offsetof(CrdtInput, tag) == 0, "CrdtInput.tag");
KOR_CRDT_ASSERT(offsetof(CrdtInput, len) == 4, "CrdtInput.len");
KOR_CRDT_ASSERT(offsetof(CrdtInput, value) == 8, "CrdtInput.value");
KOR_CRDT_ASSERT(sizeof(((CrdtInput*)0)->value) == 8, "CrdtInput.value is 8 bytes");
KOR_CRDT_ASSERT(offsetof(CrdtInput, values) == 16, "CrdtInput.values");

KOR_CRDT_ASSERT(sizeof(CrdtOutput) == 16, "CrdtOutput is 16 bytes");
KOR_CRDT_ASSERT(offsetof(CrdtOutput, tag) == 0, "CrdtOutput.tag");
KOR_CRDT_ASSERT(offsetof(CrdtOutput, len) == 4, "CrdtOutput.len");
KOR_CRDT_ASSERT(offsetof(CrdtOutput, value) == 8, "CrdtOutput.value");
KOR_CRDT_ASSERT(sizeof(((CrdtOutput*)0)->value) == 8, "CrdtOutput.value is 8 bytes");

KOR_CRDT_ASSERT(sizeof(CrdtMapEntry) == 24, "CrdtMapEntry is 24 bytes");
KOR_CRDT_ASSERT(offsetof(CrdtMapEntry, key) == 0, "CrdtMapEntry.key");
KOR_CRDT_ASSERT(offsetof(CrdtMapEntry, value) == 8, "CrdtMapEntry.value");

KOR_CRDT_ASSERT(sizeof(CrdtEventBody) == 16, "CrdtEventBody is 16 bytes");
KOR_CRDT_ASSERT(sizeof(CrdtEvent) == 24, "CrdtEvent is 24 bytes");
KOR_CRDT_ASSERT(offsetof(CrdtEvent, kind) == 0, "CrdtEvent.kind");
KOR_CRDT_ASSERT(offsetof(CrdtEvent, body) == 8, "CrdtEvent.body");
KOR_CRDT_ASSERT(offsetof(CrdtEvent, body.event) == 8, "CrdtEvent.body.event");
KOR_CRDT_ASSERT(offsetof(CrdtEvent, body.txn) == 16, "CrdtEvent.body.txn");

KOR_CRDT_ASSERT(sizeof(CrdtPathSegment) == 16, "CrdtPathSegment is 16 bytes");
KOR_CRDT_ASSERT(offsetof(CrdtPathSegment, tag) == 0, "CrdtPathSegment.tag");
KOR_CRDT_ASSERT(offsetof(CrdtPathSegment, value) == 8, "CrdtPathSegment.value");

KOR_CRDT_ASSERT(sizeof(CrdtBranchId) == 16, "CrdtBranchId is 16 bytes");
KOR_CRDT_ASSERT(offsetof(CrdtBranchId, client_or_len) == 0, "CrdtBranchId.client_or_len");
KOR_CRDT_ASSERT(offsetof(CrdtBranchId, value) == 8, "CrdtBranchId.value");

#undef KOR_CRDT_ASSERT

#ifdef __cplusplus
}
#endif

#endif
