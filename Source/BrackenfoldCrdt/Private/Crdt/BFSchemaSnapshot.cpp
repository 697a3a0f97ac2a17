/*
 * Finds schema objects by id among those already read, and can call back to read a missing one and
 * remember what came with it. A lookup tries Root, then Index, then ReadMissing. The same object
 * tells from an attached report whether a record has refused or clamped issues.
 */
#include "Source/BrackenfoldCrdt/Public/Crdt/BFSchemaSnapshot.h"

#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtRecordReport.h"

#include <algorithm>

namespace
{
	void AddById(TMap<FGuid, std::shared_ptr<FBFSchemaObject>>& Index, const std::vector<std::shared_ptr<FBFSchemaObject>>& Objects)
	{
		Index.Reserve(Index.Num() + static_cast<int32>(Objects.size()));
		for (const std::shared_ptr<FBFSchemaObject>& Object : Objects)
		{
			if (Object)
			{
				Index.Add(Object->GetId(), Object);
			}
		}
	}
}

FBFSchemaSnapshot::FBFSchemaSnapshot(std::shared_ptr<FBFSchemaObject> InRoot, const std::vector<std::shared_ptr<FBFSchemaObject>>& ReadObjects)
	: Root(std::move(InRoot))
{
	AddById(Index, ReadObjects);
}

FBFSchemaSnapshot::FBFSchemaSnapshot(const std::vector<std::shared_ptr<FBFSchemaObject>>& ReadObjects, FReadMissing InReadMissing)
	: ReadMissing(std::move(InReadMissing))
{
	AddById(Index, ReadObjects);
}

// Although const, a lookup may add to Index.
std::shared_ptr<FBFSchemaObject> FBFSchemaSnapshot::FindObjectById(const FGuid& Id) const
{
	if (Root && Root->GetId() == Id)
	{
		return Root;
	}
	if (const std::shared_ptr<FBFSchemaObject>* Found = Index.Find(Id))
	{
		return *Found;
	}
	if (!ReadMissing)
	{
		return nullptr;
	}
	const std::vector<std::shared_ptr<FBFSchemaObject>> Read = ReadMissing(Id);
	// The callback has to put the asked object first. Otherwise the id counts as not found and
	// nothing is remembered, so the next lookup asks again.
	if (Read.empty() || Read.front() == nullptr || Read.front()->GetId() != Id)
	{
		return nullptr;
	}
	// The asked object goes in last, so that it stands for its id.
	AddById(Index, Read);
	Index.Add(Id, Read.front());
	return Read.front();
}

bool FBFSchemaSnapshot::HasIssueIn(const FGuid& RecordId, bool bClampedToo) const
{
	// Without a report both questions below are answered with false.
	if (RecordReport == nullptr)
	{
		return false;
	}
	return std::any_of(RecordReport->Issues.begin(), RecordReport->Issues.end(),
		[&](const FBFCrdtRecordIssue& Issue)
		{
			const EBFIncomingIssue Kind = Issue.Classify();
			return (Kind == EBFIncomingIssue::Refused || (bClampedToo && Kind == EBFIncomingIssue::Clamped)) && Issue.LiesIn(RecordId);
		});
}

bool FBFSchemaSnapshot::IsRefused(const FGuid& RecordId) const { return HasIssueIn(RecordId, false); }

// Counts clamped issues as well, so it is true whenever IsRefused is.
bool FBFSchemaSnapshot::DiffersFromWhatIsTaken(const FGuid& RecordId) const { return HasIssueIn(RecordId, true); }
