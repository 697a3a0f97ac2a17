// The concentric snap's debug drawing in the global "ToolSnapOriginDebug" representation.
#include "Platform/Core/Math/Color.h"
#include "Source/Brackenfold/Frameworks/RepresentationManager/BFSnapOriginDebugDrawing.h"

#include "tests/Source/Brackenfold/Frameworks/RepresentationManager/RepresentationWorldFixture.h"

namespace
{
	class SnapOriginDebugDrawing : public FRepresentationWorldFixture
	{
	protected:
		const FBFRepresentationContent& Drawn() const
		{
			// The empty owner list makes the key that of the global representation. The lookup is
			// dereferenced, so something must have been drawn first.
			return *Representations().FindContent(FBFRepresentationManager::MakeRepresentationKey(BFSnapOriginDebugDrawing::RepresentationName, {}));
		}
	};
}

TEST_F(SnapOriginDebugDrawing, TheOriginAndTheCursorAreTwoPointsJoinedByALineAndEachDrawingReplacesTheLast)
{
	// This first drawing uses other points, so whatever it left behind would show up in the counts
	// or positions below.
	BFSnapOriginDebugDrawing::Draw(FVector(1, 2, 3), FVector(40, 50, 3));
	BFSnapOriginDebugDrawing::Draw(FVector(10, 20, 30), FVector(400, 500, 30));
	const FBFRepresentationContent& Content = Drawn();
	ASSERT_EQ(Content.Entries.size(), 2u);
	// Points come first and the line second, each kind as one entry that holds a list.
	const auto& Points = std::get<std::vector<FBFRepresentationPoint>>(Content.GetElement(Content.Entries[0]));
	const auto& Lines = std::get<std::vector<FBFRepresentationLine>>(Content.GetElement(Content.Entries[1]));
	ASSERT_EQ(Points.size(), 2u);
	ASSERT_EQ(Lines.size(), 1u);
	EXPECT_EQ(Points[0].Position, FVector(10, 20, 30));
	EXPECT_EQ(Points[0].Size, 20.0f);
	// Colours are given in sRGB bytes but stored linear, so the expected value goes through the
	// same conversion.
	EXPECT_EQ(Points[0].Color, FLinearColor::FromSRGBColor(FColor(243, 156, 18, 255)));
	EXPECT_EQ(Points[1].Position, FVector(400, 500, 30));
	EXPECT_EQ(Points[1].Color, FLinearColor::FromSRGBColor(FColor(255, 0, 0, 255)));
	// Line ends are single precision while point positions are double; these whole numbers are
	// exact in both.
	EXPECT_EQ(Lines[0].Start, FVector3f(10, 20, 30));
	EXPECT_EQ(Lines[0].End, FVector3f(400, 500, 30));
	EXPECT_EQ(Lines[0].Flags, 0);
	EXPECT_EQ(Lines[0].Id, -1);
	EXPECT_EQ(Lines[0].Thickness, 5.0f);
	// With an identity transform the stored coordinates are the drawn ones.
	EXPECT_TRUE(Content.Transforms[0].Equals(FTransform::Identity));
}
