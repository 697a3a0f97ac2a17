// A rooted project with one key plan, and bay polylines made in it.
#pragma once

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/ObjectHash.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFStructuralBayPolylineRole.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

class KeyPlanGraphFixture : public ::testing::Test
{
protected:
	KeyPlanGraphFixture()
	{
		// Both member initialisers have run by now, so the project and its key plan exist before
		// the project is rooted. The destructor takes the root off again, which keeps one test's
		// project from staying rooted into the next.
		Project->AddToRoot();
		Project->AppState = NewObject<UBFAppState>(Project);
	}
	~KeyPlanGraphFixture() override { Project->RemoveFromRoot(); }

	UBFPolyLineData* MakeBay(const std::vector<FVector2D>& Points, bool bClosed = true, int32 Priority = 0)
	{
		UBFPolyLineData* Bay = UBFPolyLineData::CreatePolyLine(KeyPlan, UBFStructuralBayPolylineRole::StaticClass(), bClosed, Points);
		Bay->SetPriority(Priority);
		return Bay;
	}

	// Gives a reference into the bay's own role, so writing through it changes the bay itself. The
	// cast result is used without a null check: the bay must carry the structural bay role, as
	// those from MakeBay do.
	static FBFProductAssembly& AssemblyOf(UBFPolyLineData* Bay)
	{
		return Cast<UBFStructuralBayPolylineRole>(Bay->GetRoleComponent())->GetAssembly();
	}

	// The product number becomes the first part of the id, so equal numbers give equal products.
	// The owner is left at its default.
	static FBFStructuralProductPrecursor Precursor(EBFStructuralRole Role, uint32 Product)
	{
		FBFStructuralProductPrecursor Result;
		Result.Role = Role;
		Result.ProductId = FGuid(Product, 0, 0, 0);
		return Result;
	}

	// A frame of a column, a primary beam and a secondary beam.
	static void GiveFrame(UBFPolyLineData* Bay, int32 Purlins)
	{
		FBFProductAssembly& Assembly = AssemblyOf(Bay);
		Assembly.AssemblyId = FGuid(9, 9, 9, 9);
		Assembly.NumPurlins = Purlins;
		Assembly.Products = {Precursor(EBFStructuralRole::Column, 1), Precursor(EBFStructuralRole::PrimaryBeam, 2),
			Precursor(EBFStructuralRole::SecondaryBeam, 3), Precursor(EBFStructuralRole::Bracing, 4)};
	}

	// The polylines of the key plan other than the given ones, in the order they were made.
	std::vector<UBFPolyLineData*> PolylinesBesides(const std::vector<UBFPolyLineData*>& Known) const
	{
		std::vector<UBFPolyLineData*> Found;
		// Looks only at objects directly in the key plan; those that are not polylines fail the
		// cast and are passed over.
		ForEachObjectWithOuter(KeyPlan, [&](UObject* Object) {
			auto* Polyline = Cast<UBFPolyLineData>(Object);
			if (Polyline != nullptr && std::find(Known.begin(), Known.end(), Polyline) == Known.end())
			{
				Found.push_back(Polyline);
			}
		}, /*bIncludeNestedObjects=*/false);
		return Found;
	}

	// Must stay declared above KeyPlan: members are initialised in declaration order, and the key
	// plan takes the project as its outer.
	UBFProjectData* Project = NewObject<UBFProjectData>();
	UBFKeyPlanData* KeyPlan = NewObject<UBFKeyPlanData>(Project);
};
