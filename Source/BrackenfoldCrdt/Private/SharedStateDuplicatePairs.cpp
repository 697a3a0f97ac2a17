// The tick's step for duplicated data objects: the document-only data of a source (a key plan's
// underlay image, a building's gravity solver settings), which the native writers never write, is
// copied to the copy's map, after every queued outgoing change has been written, in one transaction.
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"

#include "Platform/Core/String/StringUtils.h"
#include "Source/BrackenfoldCrdt/Private/Crdt/BFCrdtCalls.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtApiLock.h"
#include "Source/BrackenfoldCrdt/Public/BFSharedStateDataOwner.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaWriter.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <string>
#include <vector>

using namespace BFCrdtCalls;

namespace
{
	// A stored value taken out of the library's output, so that it can be written after the walk
	// over its source has ended.
	struct FCopiedValue
	{
		std::string Key;
		// The tag decides which of the fields below holds the value; the others keep their
		// defaults.
		int8_t Tag = CRDT_TAG_UNDEFINED;
		double Number = 0.0;
		bool bFlag = false;
		std::string Text;
		// Points at the nested type in the source itself, not at a copy, so its content is read
		// only when the recursion reaches it, within the same transaction.
		CrdtBranch* Branch = nullptr;
	};

	// Array elements pass an empty key. A kind without a case here, null included, is carried by
	// its tag alone.
	FCopiedValue Take(std::string_view Key, const CrdtOutput& Value)
	{
		FCopiedValue Copied;
		Copied.Key = std::string(Key);
		Copied.Tag = Value.tag;
		switch (Value.tag)
		{
		case CRDT_TAG_ARRAY: Copied.Branch = ReadArray(&Value); break;
		case CRDT_TAG_MAP: Copied.Branch = ReadMap(&Value); break;
		case CRDT_TAG_BOOL: Copied.bFlag = ReadBool(&Value).value_or(false); break;
		case CRDT_TAG_FLOAT:
		// Integers and floats share the double and are both written back as floats: a stored 3
		// becomes 3.0.
		case CRDT_TAG_INT: Copied.Number = ReadNumber(&Value).value_or(0.0); break;
		case CRDT_TAG_STRING: Copied.Text = ReadString(&Value).value_or(std::string()); break;
		default: break;
		}
		return Copied;
	}

	// The plain value to store, or null for nested types and kinds that are not copied.
	std::optional<CrdtInput> PlainInput(const FCopiedValue& Value, bool bInMap, FBFCrdtTransaction& Transaction)
	{
		switch (Value.Tag)
		{
		case CRDT_TAG_BOOL: return crdt_input_bool(Value.bFlag);
		case CRDT_TAG_FLOAT:
		case CRDT_TAG_INT: return crdt_input_float(Value.Number);
		case CRDT_TAG_NULL: return crdt_input_null();
		case CRDT_TAG_STRING:
			// Copied objects get identities of their own.
			if (bInMap && FStringUtils::Equals(Value.Key, "_id", ESearchCase::IgnoreCase))
			{
				// The GUID text is a temporary that dies with this statement, so the input is
				// built from the UTF-8 the transaction keeps.
				return crdt_input_string(Transaction.KeepUtf8(FGuid::NewGuid().ToString()));
			}
			return crdt_input_string(Transaction.KeepUtf8(Value.Text));
		default: return std::nullopt;
		}
	}

	void DeepCopyArray(const CrdtBranch* Source, CrdtBranch* Target, FBFCrdtTransaction& Transaction);

	// Merges into Target: keys of the source are overwritten, keys that only Target has stay. A
	// nested array or map is first put into Target empty and then filled through the branch that
	// returns.
	void DeepCopyMap(const CrdtBranch* Source, CrdtBranch* Target, FBFCrdtTransaction& Transaction)
	{
		std::vector<FCopiedValue> Entries;
		ForEachEntry(Source, Transaction.Get(), [&](std::string_view Key, const CrdtOutput& Value) { Entries.push_back(Take(Key, Value)); });
		for (const FCopiedValue& Entry : Entries)
		{
			if (Entry.Tag == CRDT_TAG_ARRAY)
			{
				DeepCopyArray(Entry.Branch, PutEmptyArray(Target, Transaction, Entry.Key), Transaction);
			}
			else if (Entry.Tag == CRDT_TAG_MAP)
			{
				DeepCopyMap(Entry.Branch, PutEmptyMap(Target, Transaction, Entry.Key), Transaction);
			}
			else if (const std::optional<CrdtInput> Input = PlainInput(Entry, /*bInMap=*/true, Transaction))
			{
				MapInsert(Target, Transaction, Entry.Key, *Input);
			}
		}
	}

	void DeepCopyArray(const CrdtBranch* Source, CrdtBranch* Target, FBFCrdtTransaction& Transaction)
	{
		std::vector<FCopiedValue> Elements;
		ForEachElement(Source, Transaction.Get(), [&](const CrdtOutput& Value) { Elements.push_back(Take(std::string_view(), Value)); });
		// Counts the elements written, not those read, so a skipped kind leaves no gap: of three
		// elements whose second is skipped, the third lands at index 1. Both callers pass a newly
		// made array, so indexes start at 0.
		uint32_t Next = 0;
		for (const FCopiedValue& Element : Elements)
		{
			if (Element.Tag == CRDT_TAG_ARRAY)
			{
				DeepCopyArray(Element.Branch, InsertEmptyArray(Target, Transaction, Next++), Transaction);
			}
			else if (Element.Tag == CRDT_TAG_MAP)
			{
				DeepCopyMap(Element.Branch, InsertEmptyMap(Target, Transaction, Next++), Transaction);
			}
			else if (const std::optional<CrdtInput> Input = PlainInput(Element, /*bInMap=*/false, Transaction))
			{
				ArrayInsert(Target, Transaction, Next++, &*Input, 1);
			}
		}
	}

	CrdtBranch* BranchOf(const std::optional<CrdtBranchId>& Id, FBFCrdtTransaction& Transaction)
	{
		// Null when the path resolved to no branch or the transaction is not valid; callers must
		// check before writing.
		return Id && Transaction.IsValid() ? crdt_branch_from_id(&*Id, Transaction.Get()) : nullptr;
	}

	// The nested map under Key, made empty first when the key is missing or holds no map.
	CrdtBranch* NestedMap(CrdtBranch* Map, std::string_view Key, FBFCrdtTransaction& Transaction)
	{
		const FOutput Stored = MapGet(Map, Transaction.Get(), Key);
		CrdtBranch* Nested = ReadMap(Stored.get());
		// A map already there is kept with its content.
		return Nested != nullptr ? Nested : PutEmptyMap(Map, Transaction, Key);
	}

	// Unlike the solver settings, the image is taken from the copy's data object in the project,
	// not from the source's map in the document.
	void CopyUnderlayImage(const FBFCrdtChangePath& Copy, FBFCrdtTransaction& Transaction)
	{
		CrdtBranch* CopyMap = BranchOf(Copy.TargetBranch, Transaction);
		if (CopyMap == nullptr || !Copy.TargetObject || Copy.TargetObject->GetTypeId() != BFSchema::keyPlan::StaticTypeId)
		{
			return;
		}
		// The type check above is what makes this cast valid.
		const auto& KeyPlan = static_cast<const BFSchema::keyPlan&>(*Copy.TargetObject);
		if (KeyPlan.UnderlayImage)
		{
			// The nested map is made only here, so a key plan without an image leaves the document
			// untouched.
			FBFCrdtSchemaWriter::WriteInto(NestedMap(CopyMap, "underlayImage", Transaction), Transaction, *KeyPlan.UnderlayImage);
		}
	}

	void CopyGravitySolverSettings(const FBFCrdtChangePath& Source, const FBFCrdtChangePath& Copy, FBFCrdtTransaction& Transaction)
	{
		CrdtBranch* SourceMap = BranchOf(Source.TargetBranch, Transaction);
		CrdtBranch* CopyMap = BranchOf(Copy.TargetBranch, Transaction);
		if (SourceMap == nullptr || CopyMap == nullptr)
		{
			return;
		}
		const FOutput Stored = MapGet(SourceMap, Transaction.Get(), "gravitySolverSettings");
		if (const CrdtBranch* Settings = ReadMap(Stored.get()))
		{
			// Reached only when the source holds a map under this key; otherwise the copy gets no
			// empty one.
			DeepCopyMap(Settings, NestedMap(CopyMap, "gravitySolverSettings", Transaction), Transaction);
		}
	}
}

void FSharedStateDocument::RunDuplicatePairStep(IBFSharedStateDataOwner* DataOwner)
{
	Phase.store(EBFSharedStateDocumentPhase::Outgoing);
	// Set before the transaction opens, so that the observer ignores whatever this step writes.
	bLocalWriteInProgress.store(true);
	{
		// Declared before the transaction and so destroyed after it: the lock still holds while
		// the transaction ends.
		const FBFCrdtApiLock ApiLock(EBFCrdtLockReason::OutgoingCommit);
		FBFCrdtTransaction Transaction(Doc, /*bInWrite=*/true);
		// Forces each outgoing piece to finish inside this call, since the pairs below rely on its
		// writes and share its transaction. The old value is kept so that a caller's own forcing
		// survives.
		const bool bWasForced = bForceSynchronous.exchange(true);
		(void)BeginOutgoingChanges(DataOwner, &Transaction);
		bForceSynchronous.store(bWasForced);
		// The outgoing commit cleared it.
		bLocalWriteInProgress.store(true);
		// Runs even when there were no outgoing changes to take.
		ApplyDuplicatePairs(DataOwner, Transaction);
	}
	// Cleared only after the block has ended the transaction, because the observer is called
	// during the commit.
	bLocalWriteInProgress.store(false);
	// Stored last, as Idle lets the next phase start. With a caller's transaction the outgoing
	// pieces leave this to the caller.
	Phase.store(EBFSharedStateDocumentPhase::Idle);
}

void FSharedStateDocument::ApplyDuplicatePairs(IBFSharedStateDataOwner* DataOwner, FBFCrdtTransaction& Transaction)
{
	UObject* Project = DataOwner != nullptr ? DataOwner->GetCurrentProject() : nullptr;
	for (const FBFCrdtDuplicatePair& Pair : DuplicatePairs)
	{
		if (DataOwner == nullptr)
		{
			break;
		}
		// Looked up now rather than when the pair was queued; a pair with an empty path on either
		// side is skipped.
		auto [Source, Copy] = DataOwner->GetDuplicatePairChangePaths(Pair.Source, Pair.Copy);
		if (Source.Segments.empty() || Copy.Segments.empty())
		{
			continue;
		}
		for (FBFCrdtChangePath* Path : {&Source, &Copy})
		{
			// Same order as in the outgoing phase: document first, then project. The copy helpers
			// need the branch and object found here.
			Path->ResolveInDocument(RootMap, Transaction);
			Path->ResolveAgainstProject(Project);
		}
		const int32 SourceType = Source.TargetObject ? Source.TargetObject->GetTypeId() : -1;
		if (SourceType == BFSchema::keyPlan::StaticTypeId)
		{
			CopyUnderlayImage(Copy, Transaction);
		}
		else if (SourceType == BFSchema::building::StaticTypeId)
		{
			CopyGravitySolverSettings(Source, Copy, Transaction);
		}
	}
	// Drops skipped pairs too, so none is tried again on a later tick.
	DuplicatePairs.clear();
}
