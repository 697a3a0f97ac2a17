/*
 * Turns the purlin count of a closed frame-assembly bay into separate open two-point polylines in
 * the same key plan. The bay's assembly is copied without its columns and primary beams, the bay's
 * own count is set to zero, and each new line receives the copy under a fresh instance id. A bay
 * that fails one of the opening checks is left untouched.
 */
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"
#include "Source/Brackenfold/Enums/BFAssemblyType.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFChangeBrokerBatchScope.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"

#include <algorithm>

namespace
{
	bool HasRole(const FBFProductAssembly& Assembly, EBFStructuralRole Role)
	{
		return std::any_of(Assembly.Products.begin(), Assembly.Products.end(),
			[Role](const FBFStructuralProductPrecursor& Precursor) { return Precursor.Role == Role; });
	}
}

void UBFPolyLineData::ExplodePurlins(UBFProjectData* Project)
{
	auto* Role = Cast<UBFStructuralBayPolylineRole>(RoleComponent.Get());
	auto* KeyPlan = Cast<UBFKeyPlanData>(GetOuter());
	if (Role == nullptr || KeyPlan == nullptr)
	{
		return;
	}
	FBFProductAssembly& BayAssembly = Role->GetAssembly();
	const int32 PurlinCount = BayAssembly.NumPurlins;
	// Nodes 0, 1 and the last span the strips, so a bay needs three of them.
	if (BayAssembly.AssemblyType.Value != static_cast<uint32>(EBFAssemblyType::FrameAssembly) || PurlinCount < 1 || !bIsClosed
		|| Nodes.size() < 3 || !HasRole(BayAssembly, EBFStructuralRole::SecondaryBeam))
	{
		return;
	}

	// The scope lives until the function returns, so it covers the creation of the lines as well
	// as the final publish.
	FBFChangeBrokerBatchScope Batch(Project != nullptr ? Project->GetChangeBroker() : nullptr);
	// BayAssembly is a reference into the role, so this copy has to be taken before the count is
	// cleared and the products are filtered on the copy alone.
	FBFProductAssembly PurlinAssembly = BayAssembly;
	std::erase_if(PurlinAssembly.Products, [](const FBFStructuralProductPrecursor& Precursor) {
		return Precursor.Role == EBFStructuralRole::Column || Precursor.Role == EBFStructuralRole::PrimaryBeam;
	});
	BayAssembly.NumPurlins = 0;

	const FVector2D First = Nodes.front()->GetNodeCoords();
	const FVector2D Second = Nodes[1]->GetNodeCoords();
	// The same offset along Span is added to nodes 0 and 1, so each line runs parallel to the edge
	// between them.
	const FVector2D Span = Nodes.back()->GetNodeCoords() - First;
	for (int32 Purlin = 1; Purlin <= PurlinCount; ++Purlin)
	{
		// Dividing by the count plus one spaces the lines evenly and keeps them off both end
		// edges: three purlins fall at 0.25, 0.5 and 0.75 of the span.
		const double Fraction = static_cast<double>(Purlin) / static_cast<double>(PurlinCount + 1);
		// Each line takes a new priority of its own; lines sharing one would be duplicates.
		UBFPolyLineData* Line = CreatePolyLine(
			KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), /*bClosed=*/false, {First + Span * Fraction, Second + Span * Fraction});
		FBFProductAssembly& LineAssembly = Cast<UBFStructuralBayPolylineRole>(Line->GetRoleComponent())->GetAssembly();
		LineAssembly = PurlinAssembly;
		LineAssembly.InstanceId = FGuid::NewGuid();
		KeyPlan->AddBoundItem(Line);
	}
	// The bay keeps no purlins: its assembly changed.
	Role->PublishChange(EBFDataObjectChangeFlags::Asset);
}
