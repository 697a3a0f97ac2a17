/*
 * Builds two points and a connecting line, then commits them as one update, so the drawing changes
 * as a whole. The representation is fetched by name on each call, which creates it the first time.
 */
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFSnapOriginDebugDrawing.h"

#include "Platform/Core/Math/Color.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFRepresentationManager.h"
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"

namespace BFSnapOriginDebugDrawing
{
	void Draw(const FVector& Origin, const FVector& Cursor)
	{
		// The shared pointer keeps the manager alive for the whole call.
		const std::shared_ptr<FBFRepresentationManager> Manager = BFInitializedSingleton<FBFRepresentationManager>::Pin();
		if (Manager == nullptr)
		{
			return;
		}
		const FLinearColor OriginColor = FLinearColor::FromSRGBColor(FColor(243, 156, 18, 255));
		const FLinearColor CursorColor = FLinearColor::FromSRGBColor(FColor(255, 0, 0, 255));
		FBFRepresentationPoint OriginPoint;
		OriginPoint.Position = Origin;
		OriginPoint.Size = 20.0f;
		OriginPoint.Color = OriginColor;
		// Copied to take over the size of 20; position and colour are then overwritten.
		FBFRepresentationPoint CursorPoint = OriginPoint;
		CursorPoint.Position = Cursor;
		CursorPoint.Color = CursorColor;
		FBFRepresentationLine Line;
		Line.Start = FVector3f(Origin);
		Line.End = FVector3f(Cursor);
		Line.Color = CursorColor;
		Line.Thickness = 5.0f;

		FBFRepresentationUpdate Update = Manager->BeginUpdate(Manager->GetOrCreateRepresentation(RepresentationName, {}));
		const FBFRepresentationPoint Points[] = {OriginPoint, CursorPoint};
		Update.AddPoints(FTransform::Identity, Points);
		Update.AddLines(FTransform::Identity, std::span<const FBFRepresentationLine>(&Line, 1));
		// Until this call the previous drawing stays in place.
		Update.Commit();
	}
}
