/*
 * Reads the page peer's copy of the shared document as JSON text and parses it anew on each query,
 * so an answer shows the document as it stands at that call. Start has to succeed before
 * OfferNewProject, which uses the peer unchecked; the queries also work without a peer, because
 * RootJson then gives an empty object. The polyline queries share one walk through buildings, key
 * plans and canvas items, while HoldsBuilding looks only for the building's key.
 */
#include "tests/Support/PagePeer.h" // first: the transport's headers go before the short assertion macros

#include "tests/Source/Brackenfold/Tools/PlanPageDocument.h"

#include "tests/Support/PageProjectDocument.h"

#include <nlohmann/json.hpp>

namespace
{
constexpr const char* DocumentId = "plan-view";

// The buildings' key plans' canvas items of the page's root.
std::vector<const nlohmann::json*> CanvasItems(const nlohmann::json& Root)
{
	// These pointers point into Root, so the caller must keep Root alive for as long as it uses
	// them.
	std::vector<const nlohmann::json*> Items;
	const auto Buildings = Root.find("buildingDesigns");
	if (Buildings == Root.end() || !Buildings->is_object())
	{
		return Items;
	}
	for (const nlohmann::json& Building : *Buildings)
	{
		const auto KeyPlans = Building.find("keyPlans");
		if (KeyPlans == Building.end() || !KeyPlans->is_object())
		{
			continue;
		}
		for (const nlohmann::json& KeyPlan : *KeyPlans)
		{
			const auto Canvas = KeyPlan.find("canvasItems");
			if (Canvas != KeyPlan.end() && Canvas->is_object())
			{
				for (const nlohmann::json& Item : *Canvas)
				{
					Items.push_back(&Item);
				}
			}
		}
	}
	return Items;
}
}

FPlanPageDocument::FPlanPageDocument() = default;

FPlanPageDocument::~FPlanPageDocument()
{
	if (Peer != nullptr)
	{
		// The peer is registered on the module, so it is destroyed while the module is still
		// loaded.
		Peer.reset();
		FModuleManager::Get().UnloadModule(FBrackenfoldCrdtModule::ModuleName);
	}
}

bool FPlanPageDocument::Start()
{
	Peer = BFPageProjectDocument::StartModuleWithPagePeer();
	return Peer != nullptr;
}

void FPlanPageDocument::OfferNewProject()
{
	// The document is served and filled before its id is announced, so the announcement names a
	// document that already has a project.
	Peer->serve(DocumentId);
	BFPageProjectDocument::WriteNewProject(*Peer, DocumentId);
	Peer->announce(wefta::Any::string(DocumentId));
}

std::string FPlanPageDocument::RootJson() const
{
	return Peer != nullptr ? wefta::any::to_json_text(Peer->caller_facing_json(DocumentId)) : std::string("{}");
}

bool FPlanPageDocument::HoldsBuilding(const FGuid& BuildingId) const
{
	// Text that does not parse gives a discarded value instead of an exception; find on that value
	// returns end, so the answer is false.
	const nlohmann::json Root = nlohmann::json::parse(RootJson(), nullptr, /*allow_exceptions=*/false);
	const auto Buildings = Root.find("buildingDesigns");
	return Buildings != Root.end() && Buildings->is_object() && Buildings->contains(BuildingId.ToString());
}

std::optional<FPagePolyline> FPlanPageDocument::Polyline(const FGuid& Id) const
{
	const nlohmann::json Root = nlohmann::json::parse(RootJson(), nullptr, /*allow_exceptions=*/false);
	for (const nlohmann::json* Item : CanvasItems(Root))
	{
		if (Item->value("_id", std::string()) != Id.ToString())
		{
			continue;
		}
		FPagePolyline Found;
		Found.Role = Item->value("role", std::string());
		Found.bClosed = Item->value("isClosed", false);
		for (const nlohmann::json& Node : Item->value("nodes", nlohmann::json::array()))
		{
			const nlohmann::json Coords = Node.value("coords", nlohmann::json::array());
			if (Coords.size() == 2 && Coords[0].is_number() && Coords[1].is_number())
			{
				Found.Nodes.emplace_back(Coords[0].get<double>(), Coords[1].get<double>());
			}
			FGuid NodeId;
			// An id that does not parse is stored as a default FGuid, so NodeIds gets an entry for
			// each node.
			Found.NodeIds.push_back(FGuid::Parse(Node.value("_id", std::string()), NodeId) ? NodeId : FGuid());
		}
		return Found;
	}
	return std::nullopt;
}

std::vector<FGuid> FPlanPageDocument::PolylineIds() const
{
	const nlohmann::json Root = nlohmann::json::parse(RootJson(), nullptr, /*allow_exceptions=*/false);
	std::vector<FGuid> Ids;
	for (const nlohmann::json* Item : CanvasItems(Root))
	{
		FGuid Id;
		if (FGuid::Parse(Item->value("_id", std::string()), Id))
		{
			Ids.push_back(Id);
		}
	}
	return Ids;
}
