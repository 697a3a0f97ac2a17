// The document read as schema objects at one moment: the project tree with every object read by
// id, or, after a small change, only the objects on the changed paths. A partial snapshot reads any
// other object of those paths when it is first asked for (the whole project for the root's id), as
// long as its reader is set: the incoming phase keeps it set while the document stands still, for
// the application on the game thread. Objects once read are never changed; they are shared with the
// trees they were read in.
#pragma once

#include "Platform/Core/Containers/Map.h"
#include "Platform/Core/Guid.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaObject.h"

#include <functional>
#include <memory>
#include <vector>

struct FBFCrdtRecordReport;

class FBFSchemaSnapshot
{
public:
	// Every object read with the one asked for, that one first; empty when the id names nothing
	// the reader can reach.
	using FReadMissing = std::function<std::vector<std::shared_ptr<FBFSchemaObject>>(const FGuid& Id)>;

	// The whole document. Of two objects with one id, the one read later is kept.
	FBFSchemaSnapshot(std::shared_ptr<FBFSchemaObject> InRoot, const std::vector<std::shared_ptr<FBFSchemaObject>>& ReadObjects);
	// Some of the document's objects, with the reader of the others.
	FBFSchemaSnapshot(const std::vector<std::shared_ptr<FBFSchemaObject>>& ReadObjects, FReadMissing InReadMissing);

	// The root for its own id, else the object read with that id, else the one the reader reads
	// now (kept from then on), else null.
	std::shared_ptr<FBFSchemaObject> FindObjectById(const FGuid& Id) const;
	// Once the document may change again, nothing more is read.
	void StopReading() { ReadMissing = nullptr; }
	bool IsWhole() const { return Root != nullptr; }
	// Every object read so far, the root's tree included.
	const TMap<FGuid, std::shared_ptr<FBFSchemaObject>>& GetIndex() const { return Index; }

	// What the reads found unfit, shared with the reader of missing objects.
	void SetRecordReport(std::shared_ptr<FBFCrdtRecordReport> InReport) { RecordReport = std::move(InReport); }
	const std::shared_ptr<FBFCrdtRecordReport>& GetRecordReport() const { return RecordReport; }
	// A value refused somewhere in the record or below it: the record's change is not taken.
	bool IsRefused(const FGuid& RecordId) const;
	// A value refused or clamped in or below it: the document no longer equals what is taken.
	bool DiffersFromWhatIsTaken(const FGuid& RecordId) const;

	// Null in a partial snapshot.
	const std::shared_ptr<FBFSchemaObject> Root;

private:
	bool HasIssueIn(const FGuid& RecordId, bool bClampedToo) const;

	mutable TMap<FGuid, std::shared_ptr<FBFSchemaObject>> Index;
	FReadMissing ReadMissing;
	std::shared_ptr<FBFCrdtRecordReport> RecordReport;
};
