// UBFStructuralBayPolylineRole: the role of a structural bay with its column orientation and assembly.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"

class UBFStructuralBayPolylineRole : public UBFPolylineRole
{
	DECLARE_CLASS(UBFStructuralBayPolylineRole, UBFPolylineRole)

public:
	EBFPolylineRoleType GetRoleType() const override { return EBFPolylineRoleType::Bay; }
	int32 GetRequiredNodeCount() const override { return 3; }

	int32 ColumnOrientationIndex = 0;
	FVector2D BayHeading = FVector2D(0.0, 1.0);

	const FBFProductAssembly& GetAssembly() const { return Assembly; }
	FBFProductAssembly& GetAssembly() { return Assembly; }

private:
	FBFProductAssembly Assembly;
};
