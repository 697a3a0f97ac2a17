// The shared-state document's tick and incoming phase.
//
// BM_IdleTick: a tick with empty queues over a document adopted through the relay, inline (the
// feature group "crdtmainthread") and off the game thread (the pump's worker task, waited for); its
// time is microseconds per tick. BM_GameThreadTask is one plain game-thread task queued and run, the
// yardstick of the same run.
// BM_IncomingPhase: the incoming phase over the archives benchmark's project at 1, 5 and 20
// buildings (20 levels, each with a key plan of 200 polylines): one changed path drained, resolved,
// what it changed read and handed to a data owner that looks up the records the real one would;
// milliseconds per phase, with the growth over the one-building case. Arg 1 is the change: 0 a node
// moved (the page's commonest edit: the node, then its polyline, are read), 1 a building renamed
// (the building is read whole, with its 20 key plans), 2 a node moved read as the whole document
// (the read the partial one replaces).
#include "CrdtLib/bridge/CRecords.h"
#include "CrdtLib/wefta/Documents.h"

#include "Platform/Framework/Modules/ModuleManager.h"
#include "Platform/Tasks/GameThread.h"
#include "Platform/Tasks/ScopeLock.h"
#include "Source/BrackenfoldCrdt/Public/BFSharedStateDataOwner.h"
#include "Source/BrackenfoldCrdt/Public/BrackenfoldCrdtModule.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtSchemaWriter.h"
#include "Source/BrackenfoldCrdt/Public/Crdt/BFCrdtTransaction.h"
#include "Source/BrackenfoldCrdt/Public/Schema/BFSchemaVersion.h"
#include "Source/BrackenfoldFeatureFlags/BFScopedFeatureFlags.h"
#include "tests/CrdtLib/bridge/TestWait.h"
#include "tests/Support/PagePeer.h"
#include "tests/Support/SchemaSampleProject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

namespace
{
	// A data owner that takes nothing and applies nothing. It looks up the changed record and, with
	// bLookUpOwner, the one around it, as the real one does for a moved node and its polyline.
	class FIdleDataOwner final : public IBFSharedStateDataOwner
	{
	public:
		UObject* GetOwnerObject() override { return nullptr; }
		std::vector<FBFCrdtChangePath> TakeOutgoingChanges() override { return {}; }
		UObject* GetCurrentProject() override { return nullptr; }
		void SetCurrentProjectFromSharedDocument() override {}
		void ProcessIncomingChanges(TSet<FBFChangedPath> ChangedPaths, const std::optional<FBFSchemaSnapshot>& Snapshot) override
		{
			benchmark::DoNotOptimize(ChangedPaths.Num());
			benchmark::DoNotOptimize(Snapshot.has_value());
			for (const FBFChangedPath& Changed : ChangedPaths)
			{
				if (bLookUp && Snapshot.has_value() && Changed.Objects.size() >= 2)
				{
					bFound = Snapshot->FindObjectById(Changed.Objects.back().first) != nullptr
						&& (!bLookUpOwner || Snapshot->FindObjectById(Changed.Objects[Changed.Objects.size() - 2].first) != nullptr);
				}
			}
		}
		std::pair<FBFCrdtChangePath, FBFCrdtChangePath> GetDuplicatePairChangePaths(const FGuid&, const FGuid&) override { return {}; }

		bool bLookUp = false;
		bool bLookUpOwner = false;
		bool bFound = false;
	};

	// The module started with its relay, and a page that has made one document current.
	struct FRelayedDocument
	{
		explicit FRelayedDocument(const char* FlagsCommandLine) : Flags(FlagsCommandLine)
		{
			static bool bRegistered = false;
			if (!bRegistered)
			{
				FModuleManager::Get().RegisterModule(FBrackenfoldCrdtModule::ModuleName,
					[] { return std::unique_ptr<IModuleInterface>(std::make_unique<FBrackenfoldCrdtModule>()); });
				bRegistered = true;
			}
			FModuleManager::Get().LoadModule(FBrackenfoldCrdtModule::ModuleName);
			Module = FBrackenfoldCrdtModule::Get();
			Page = std::make_unique<PagePeer>(GCrdtServerUrl, std::string(BFSchema::SchemaVersion));
			bReady = wait_until([&] { return Page->registration_json().find("registeredClients") != nullptr; });
			Page->serve("bench");
			Page->set("bench", "_type", wefta::Any::string("project"));
			Page->announce(wefta::Any::string("bench"));
			bReady = bReady && wait_until([&] { return Module->Document.AdoptPendingDocument(&Owner); });
		}

		~FRelayedDocument()
		{
			Page.reset();
			FModuleManager::Get().UnloadModule(FBrackenfoldCrdtModule::ModuleName);
		}

		FBFScopedFeatureFlags Flags;
		FBrackenfoldCrdtModule* Module = nullptr;
		std::unique_ptr<PagePeer> Page;
		FIdleDataOwner Owner;
		bool bReady = false;
	};

	void BM_IdleTick(benchmark::State& State)
	{
		const bool bInline = State.range(0) != 0;
		FRelayedDocument Relayed(bInline ? "-featuregroup=crdtmainthread" : "");
		if (!Relayed.bReady)
		{
			State.SkipWithError("the relay did not hand a document over");
			return;
		}
		FSharedStateDocument& Document = Relayed.Module->Document;
		bool bIsInSuspense = false;
		for (auto _ : State)
		{
			Document.Tick(&Relayed.Owner, bIsInSuspense, FTimespan::FromSeconds(1.0));
			while (Document.IsBusy())
			{
			}
		}
		State.SetLabel(bInline ? "inline" : "off the game thread");
	}

	void BM_GameThreadTask(benchmark::State& State)
	{
		int64 Ran = 0;
		for (auto _ : State)
		{
			EnqueueGameThreadTask([&Ran] { ++Ran; });
			ProcessGameThreadTasks();
		}
		benchmark::DoNotOptimize(Ran);
	}

	void BM_IncomingPhase(benchmark::State& State)
	{
		static std::map<std::pair<int64, int64>, double> MillisecondsPerPhase;
		const int32 Buildings = static_cast<int32>(State.range(0));
		const int64 Change = State.range(1);
		const FBFScopedFeatureFlags Flags("-featuregroup=crdtmainthread");
		const auto Project = BFSchemaSample::MakeProject({Buildings, 20, 200, 4});
		auto Doc = std::make_unique<CrdtDoc>(CrdtDoc{wefta::Doc(wefta::doc::default_options())});
		FSharedStateDocument Document;
		Document.Doc = Doc.get();
		Document.RootMap = crdt_doc_root_map(Doc.get(), "root");
		Document.bReadWholeDocument = Change == 2;
		{
			FBFCrdtTransaction Transaction(Doc.get(), true);
			FBFCrdtSchemaWriter::WriteInto(Document.RootMap, Transaction, *Project);
		}
		const std::shared_ptr<BFSchema::building> Building = Project->BuildingDesigns.Objects.begin()->Value;
		const std::shared_ptr<BFSchema::keyPlan> KeyPlan = Building->KeyPlans.Objects.begin()->Value;
		const std::shared_ptr<BFSchema::polyline> Line = KeyPlan->CanvasItems.Objects.begin()->Value;
		std::vector<FBFCrdtPathSegment> Path = {FBFCrdtPathSegment::MakeKey("buildingDesigns"), FBFCrdtPathSegment::MakeKey(Building->Id.ToString())};
		if (Change != 1)
		{
			for (const std::string& Key : {std::string("keyPlans"), KeyPlan->Id.ToString(), std::string("canvasItems"), Line->Id.ToString(),
					 std::string("nodes")})
			{
				Path.push_back(FBFCrdtPathSegment::MakeKey(Key));
			}
			Path.push_back(FBFCrdtPathSegment::MakeIndex(1));
			Path.push_back(FBFCrdtPathSegment::MakeKey("coords"));
		}
		FIdleDataOwner Owner;
		Owner.bLookUp = true;
		Owner.bLookUpOwner = Change != 1;
		double Seconds = 0.0;
		for (auto _ : State)
		{
			{
				FScopeLock Lock(&Document.IncomingLock);
				Document.IncomingPaths.push_back(Path);
			}
			const auto Start = std::chrono::steady_clock::now();
			Document.StartIncoming(&Owner);
			Seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
		}
		if (!Owner.bFound)
		{
			State.SkipWithError("the changed records were not found in the snapshot");
		}
		const double Milliseconds = 1000.0 * Seconds / static_cast<double>(State.iterations());
		MillisecondsPerPhase[{Buildings, Change}] = Milliseconds;
		State.counters["ms_per_phase"] = Milliseconds;
		if (const auto One = MillisecondsPerPhase.find({1, Change}); One != MillisecondsPerPhase.end() && One->second > 0.0)
		{
			State.counters["growth_vs_1_building"] = Milliseconds / One->second;
		}
		State.SetLabel(Change == 0 ? "node moved" : Change == 1 ? "building renamed" : "node moved, whole document read");
		Document.Doc = nullptr;
		Document.RootMap = nullptr;
	}
}

BENCHMARK(BM_IdleTick)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameThreadTask)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IncomingPhase)
	->ArgsProduct({{1, 5, 20}, {0, 1, 2}})
	->Unit(benchmark::kMillisecond)
	->Iterations(3);
