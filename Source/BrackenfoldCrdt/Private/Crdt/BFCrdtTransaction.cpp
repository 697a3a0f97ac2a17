/*
 * Keeps one transaction on a shared document open for as long as the object lives: construction
 * begins it and destruction commits it. Library outputs, strings passed to the library and objects
 * read meanwhile are held until then, so pointers to them stay usable between calls.
 */
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"

#include "Platform/Core/Misc/AssertionMacros.h"
#include "Source/BrackenfoldCrdt/Private/Crdt/BFCrdtCalls.h"
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"

FBFCrdtTransaction::FBFCrdtTransaction(bool bInWrite) : bWrite(bInWrite)
{
	const FSharedStateDocument* Document = FSharedStateDocument::Get();
	Begin(Document != nullptr ? Document->Doc : nullptr);
}

FBFCrdtTransaction::FBFCrdtTransaction(CrdtDoc* Doc, bool bInWrite) : bWrite(bInWrite)
{
	Begin(Doc);
}

void FBFCrdtTransaction::Begin(CrdtDoc* Doc)
{
	if (Doc == nullptr)
	{
		FDebug::EnsureFailedf("Doc", __FILE__, __LINE__, "A shared-document transaction was opened without a document; nothing is read or written.");
		return;
	}
	Transaction = bWrite ? crdt_txn_begin_write(Doc, 0, nullptr) : crdt_txn_begin_read(Doc);
	if (Transaction == nullptr)
	{
		FDebug::EnsureFailedf("Transaction", __FILE__, __LINE__,
			"The shared document refused a %s transaction (another one is open); nothing is read or written.",
			bWrite ? "read-write" : "read");
	}
}

FBFCrdtTransaction::~FBFCrdtTransaction()
{
	// After a refused begin this is null and there is nothing to commit.
	if (Transaction != nullptr)
	{
		crdt_txn_commit(Transaction);
	}
	// Registered outputs belong to the transaction, so a caller must neither destroy one itself
	// nor register it twice.
	for (CrdtOutput* Output : Outputs)
	{
		crdt_output_destroy(Output);
	}
	ReadObjects.clear();
	KeptStrings.clear();
}

CrdtOutput* FBFCrdtTransaction::RegisterOutput(CrdtOutput* Output)
{
	Outputs.push_back(Output);
	return Output;
}

const char* FBFCrdtTransaction::KeepUtf8(std::string_view Text)
{
	// The pointer leads to the stored copy, not to Text, which need not end in a null character;
	// it is gone at the latest when the transaction is destroyed.
	return KeptStrings.emplace_back(Text).c_str();
}

FGuid FBFCrdtTransaction::ReadId(const CrdtBranch* Map) const
{
	FGuid Id;
	const BFCrdtCalls::FOutput Stored = BFCrdtCalls::MapGet(Map, Transaction, "_id");
	if (const std::optional<std::string> Text = BFCrdtCalls::ReadString(Stored.get()))
	{
		if (!FGuid::Parse(*Text, Id))
		{
			// Whatever a failed parse wrote is discarded, so malformed text gives the same default
			// id as a missing one.
			Id = FGuid();
		}
	}
	return Id;
}

std::string FBFCrdtTransaction::ReadType(const CrdtBranch* Map) const
{
	const BFCrdtCalls::FOutput Stored = BFCrdtCalls::MapGet(Map, Transaction, "_type");
	return BFCrdtCalls::ReadString(Stored.get()).value_or(std::string());
}

// True for any string under "_id", even one that ReadId cannot parse.
bool FBFCrdtTransaction::HasId(const CrdtBranch* Map) const
{
	const BFCrdtCalls::FOutput Stored = BFCrdtCalls::MapGet(Map, Transaction, "_id");
	return BFCrdtCalls::ReadString(Stored.get()).has_value();
}

const std::shared_ptr<FBFSchemaObject>& FBFCrdtTransaction::TrackReadObject(const std::shared_ptr<FBFSchemaObject>& Object)
{
	ReadObjects.push_back(Object);
	return Object;
}
