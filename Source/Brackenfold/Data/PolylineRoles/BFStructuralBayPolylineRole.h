// UBFStructuralBayPolylineRole: the role of a structural bay with its column orientation and assembly.
#pragma once

#include "Platform/Core/Math/Vector2D.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFProductAssembly.h"
#include <memory>

class FJsonObject;
class UBFProjectData;

class UBFPolyLineData;

class UBFStructuralBayPolylineRole : public UBFPolylineRole
{
	DECLARE_CLASS(UBFStructuralBayPolylineRole, UBFPolylineRole)

public:
	// The JSON form.
	std::shared_ptr<FJsonObject> GetJSONObject() const override;
	void InitFromJSONObject(std::shared_ptr<FJsonObject> JsonObject, UBFProjectData* Project) override;

	EBFPolylineRoleType GetRoleType() const override { return EBFPolylineRoleType::Bay; }
	int32 GetRequiredNodeCount() const override { return 3; }

	int32 ColumnOrientationIndex = 0;
	FVector2D BayHeading = FVector2D(0.0, 1.0);

	// The role's assembly becomes a copy of the given one with an instance id of its own.
	void SetAssembly(const FBFProductAssembly& NewAssembly);
	// Steps the column orientation to the next (or, clockwise, the previous) distinct heading among
	// the polyline's drive directions; a polyline without directions keeps its orientation.
	void RotateColumnOrientation(const UBFPolyLineData& Polyline, bool bRotateClockwise);

	const FBFProductAssembly& GetAssembly() const { return Assembly; }
	FBFProductAssembly& GetAssembly() { return Assembly; }

private:
	FBFProductAssembly Assembly;
};
