// The incoming phase: the page's changed paths become changed objects and a snapshot of what they
// changed, which the data owner applies on the game thread. A change in the project's own map reads
// the whole document; any other reads only the deepest object on each changed path, and the
// snapshot reads the other objects of those paths when the data owner asks for them. What the reads
// found unfit is reported on stderr once per record and field.
#include "Source/BrackenfoldCrdt/Private/SharedStateDocument.h"

#include "Platform/Object/Object.h"
#include "Platform/Tasks/Async.h"
#include "Platform/Tasks/GameThread.h"
#include "Source/BrackenfoldCrdt/Public/BFCrdtApiLock.h"
#include "Source/BrackenfoldCrdt/Public/BFSharedStateDataOwner.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtRecordReport.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaReader.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaTypeFactory.h"
#include "Source/BrackenfoldCrdt/Public/Schema/Types/BFSchemaTypes.h"

#include <algorithm>
#include <cstdio>

namespace
{
	std::shared_ptr<FBFSchemaObject> ReadRecord(
		std::shared_ptr<FBFSchemaObject> Object, const CrdtBranch* Map, FBFCrdtTransaction& Transaction, FBFCrdtRecordReport& Report)
	{
		FBFCrdtSchemaReader Reader(Map, Transaction);
		Reader.SetRecordReport(&Report, Object.get());
		Object->VisitFields(Reader);
		Reader.ReportMissingRequiredFields(*Object);
		return Transaction.TrackReadObject(Object);
	}

	// The whole root map as a new project; the reader replaces its new id with the document's "_id".
	std::shared_ptr<FBFSchemaObject> ReadWholeProject(const CrdtBranch* RootMap, FBFCrdtTransaction& Transaction, FBFCrdtRecordReport& Report)
	{
		return ReadRecord(BFSchema::project::Create(), RootMap, Transaction, Report);
	}

	// The object of a nested map, of its stored type; null, reported, when the type is unknown.
	std::shared_ptr<FBFSchemaObject> ReadObjectAt(const CrdtBranch* Map, FBFCrdtTransaction& Transaction, FBFCrdtRecordReport& Report)
	{
		if (Map == nullptr)
		{
			return nullptr;
		}
		const std::string StoredType = Transaction.ReadType(Map);
		std::shared_ptr<FBFSchemaObject> Object = BFSchema::CreateObjectByTypeName(StoredType);
		if (Object == nullptr)
		{
			FBFCrdtRecordIssue& Told = Report.Issues.emplace_back();
			Told.Issue.Kind = StoredType.empty() ? EBFSchemaReadIssue::MissingType : EBFSchemaReadIssue::UnknownType;
			Told.Issue.Detail = StoredType;
			Told.RecordType = StoredType;
			Told.RecordId = Transaction.ReadId(Map);
			Told.Field = "_type";
			Told.Enclosing.push_back(Told.RecordId);
			Told.EnclosingTypes.push_back(StoredType);
			return nullptr;
		}
		return ReadRecord(std::move(Object), Map, Transaction, Report);
	}
}

void FSharedStateDocument::StartIncoming(IBFSharedStateDataOwner* DataOwner)
{
	Phase.store(EBFSharedStateDocumentPhase::Incoming);
	SetDataOwner(DataOwner);
	// Rooted for the phase unless something else keeps it rooted already.
	UObject* OwnerObject = DataOwner != nullptr ? DataOwner->GetOwnerObject() : nullptr;
	RootedDataOwner = OwnerObject != nullptr && !OwnerObject->IsRooted() ? OwnerObject : nullptr;
	if (RootedDataOwner != nullptr)
	{
		RootedDataOwner->AddToRoot();
	}
	if (RunsOffGameThread())
	{
		AsyncTask(ENamedThreads::AnyThread, [this] { ProcessIncoming(); });
	}
	else
	{
		ProcessIncoming();
	}
}

void FSharedStateDocument::ProcessIncoming()
{
	{
		const FBFCrdtApiLock ApiLock(EBFCrdtLockReason::Incoming);
		FBFCrdtTransaction Transaction(Doc, /*bInWrite=*/false);
		for (std::vector<FBFCrdtPathSegment>& Segments : TakeIncomingPaths())
		{
			FBFChangedPath Changed(std::move(Segments));
			Changed.ResolveInDocument(RootMap, Transaction);
			if (!Changed.Objects.empty() && !ChangedPaths.Contains(Changed))
			{
				ChangedPaths.Add(std::move(Changed));
			}
		}
		Snapshot.reset();
		if (Transaction.IsValid())
		{
			ReadChangedObjects(Transaction);
		}
	}
	if (IsInGameThread())
	{
		ApplyIncoming();
	}
	else
	{
		EnqueueGameThreadTask([this] { ApplyIncoming(); });
	}
}

void FSharedStateDocument::ReadChangedObjects(FBFCrdtTransaction& Transaction)
{
	auto Report = std::make_shared<FBFCrdtRecordReport>();
	const bool bWhole = bReadWholeDocument
		|| std::any_of(ChangedPaths.begin(), ChangedPaths.end(), [](const FBFChangedPath& Changed) { return Changed.Objects.size() <= 1; });
	if (bWhole)
	{
		std::shared_ptr<FBFSchemaObject> Project = ReadWholeProject(RootMap, Transaction, *Report);
		Snapshot.emplace(std::move(Project), Transaction.GetReadObjects());
		Snapshot->SetRecordReport(std::move(Report));
		return;
	}
	// Every object on the paths, by id, for the reads the application asks for.
	auto Places = std::make_shared<TMap<FGuid, CrdtBranchId>>();
	std::vector<FGuid> Read;
	for (const FBFChangedPath& Changed : ChangedPaths)
	{
		for (const auto& [Id, Branch] : Changed.Objects)
		{
			Places->Add(Id, Branch);
		}
		const auto& [Deepest, Branch] = Changed.Objects.back();
		if (std::find(Read.begin(), Read.end(), Deepest) != Read.end())
		{
			continue;
		}
		Read.push_back(Deepest);
		(void)ReadObjectAt(crdt_branch_from_id(&Branch, Transaction.Get()), Transaction, *Report);
	}
	const FGuid RootId = ChangedPaths.Num() > 0 ? ChangedPaths.begin()->Objects.front().first : FGuid();
	Snapshot.emplace(Transaction.GetReadObjects(),
		[this, Places, RootId, Report](const FGuid& Id) { return ReadForApplication(Id, *Places, RootId, *Report); });
	Snapshot->SetRecordReport(Report);
}

std::vector<std::shared_ptr<FBFSchemaObject>> FSharedStateDocument::ReadForApplication(
	const FGuid& Id, const TMap<FGuid, CrdtBranchId>& Places, const FGuid& RootId, FBFCrdtRecordReport& Report)
{
	const CrdtBranchId* Branch = Places.Find(Id);
	if (Branch == nullptr || Doc == nullptr || RootMap == nullptr)
	{
		return {};
	}
	const FBFCrdtApiLock ApiLock(EBFCrdtLockReason::Incoming);
	FBFCrdtTransaction Transaction(Doc, /*bInWrite=*/false);
	if (!Transaction.IsValid())
	{
		return {};
	}
	const std::shared_ptr<FBFSchemaObject> Object = Id == RootId
		? ReadWholeProject(RootMap, Transaction, Report)
		: ReadObjectAt(crdt_branch_from_id(Branch, Transaction.Get()), Transaction, Report);
	if (Object == nullptr)
	{
		return {};
	}
	std::vector<std::shared_ptr<FBFSchemaObject>> Objects{Object};
	Objects.insert(Objects.end(), Transaction.GetReadObjects().begin(), Transaction.GetReadObjects().end());
	return Objects;
}

void FSharedStateDocument::ApplyIncoming()
{
	TSet<FBFChangedPath> Changed = std::move(ChangedPaths);
	ChangedPaths = TSet<FBFChangedPath>();
	if (IBFSharedStateDataOwner* DataOwner = LiveDataOwner())
	{
		DataOwner->ProcessIncomingChanges(std::move(Changed), Snapshot);
	}
	if (Snapshot.has_value())
	{
		// The document may change from here on.
		Snapshot->StopReading();
		ReportIncomingIssues(*Snapshot);
	}
	if (RootedDataOwner != nullptr)
	{
		RootedDataOwner->RemoveFromRoot();
		RootedDataOwner = nullptr;
	}
	Phase.store(EBFSharedStateDocumentPhase::Idle);
}

std::optional<FBFSchemaSnapshot> FSharedStateDocument::ReadAdoptedProject(std::string_view Source)
{
	if (Doc == nullptr || RootMap == nullptr)
	{
		return std::nullopt;
	}
	std::optional<FBFSchemaSnapshot> Read;
	{
		const FBFCrdtApiLock ApiLock(EBFCrdtLockReason::ReadProjectSnapshot);
		FBFCrdtTransaction Transaction(Doc, /*bInWrite=*/false);
		// A root of another type is no project at all.
		if (!Transaction.IsValid() || Transaction.ReadType(RootMap) != BFSchema::project::StaticTypeName)
		{
			return std::nullopt;
		}
		auto Report = std::make_shared<FBFCrdtRecordReport>();
		std::shared_ptr<FBFSchemaObject> Project = ReadWholeProject(RootMap, Transaction, *Report);
		Read.emplace(std::move(Project), Transaction.GetReadObjects());
		Read->SetRecordReport(std::move(Report));
	}
	ReportIncomingIssues(*Read, Source);
	return Read;
}

void FSharedStateDocument::ReportIncomingIssues(const FBFSchemaSnapshot& Read, std::string_view Source)
{
	TMap<FGuid, std::vector<std::string>> Lines;
	TMap<FGuid, std::vector<FGuid>> Enclosing;
	if (Read.GetRecordReport() != nullptr)
	{
		for (const FBFCrdtRecordIssue& Issue : Read.GetRecordReport()->Issues)
		{
			if (Issue.Classify() == EBFIncomingIssue::Ignored)
			{
				continue;
			}
			std::vector<FGuid>& Around = Enclosing.FindOrAdd(Issue.RecordId);
			Around.insert(Around.end(), Issue.Enclosing.begin(), Issue.Enclosing.end());
			std::vector<std::string>& OfRecord = Lines.FindOrAdd(Issue.RecordId);
			std::string Line = Issue.FormatLine(Source);
			if (std::find(OfRecord.begin(), OfRecord.end(), Line) == OfRecord.end())
			{
				OfRecord.push_back(std::move(Line));
			}
		}
	}
	// A record read again without a fault is forgotten, so that a fault written anew is told anew.
	for (const auto& [Id, Object] : Read.GetIndex())
	{
		if (!Lines.Contains(Id))
		{
			ToldIssues.Remove(Id);
		}
	}
	for (auto& [Id, OfRecord] : Lines)
	{
		FToldIssues& Told = ToldIssues.FindOrAdd(Id);
		for (const std::string& Line : OfRecord)
		{
			if (std::find(Told.Lines.begin(), Told.Lines.end(), Line) == Told.Lines.end())
			{
				std::fprintf(stderr, "%s\n", Line.c_str());
			}
		}
		Told.Lines = std::move(OfRecord);
		for (const FGuid& Around : Enclosing.FindRef(Id))
		{
			if (std::find(Told.Enclosing.begin(), Told.Enclosing.end(), Around) == Told.Enclosing.end())
			{
				Told.Enclosing.push_back(Around);
			}
		}
	}
}

void FSharedStateDocument::ForgetToldIssuesWithin(const FGuid& Written, bool bWholeProject)
{
	if (bWholeProject)
	{
		ToldIssues.Empty();
		return;
	}
	std::vector<FGuid> Forgotten;
	for (const auto& [Id, Told] : ToldIssues)
	{
		if (std::find(Told.Enclosing.begin(), Told.Enclosing.end(), Written) != Told.Enclosing.end())
		{
			Forgotten.push_back(Id);
		}
	}
	for (const FGuid& Id : Forgotten)
	{
		ToldIssues.Remove(Id);
	}
}
