/*
 * Tests how an underlay image turns its pixel vectors into snap points and segments on the plan.
 * The vectors are stored in the project under the image's asset id, and each query passes a layer
 * gate, a feature flag and a distance check before anything is offered. The returned bool and the
 * filled list are separate answers: true with an empty list means the image took part but had
 * nothing near.
 */
#include "Source/Brackenfold/Data/BFReferenceUnderlayImageData.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"
#include "tests/Support/ModelTestFixture.h"

#include <limits>
#include <vector>

namespace
{
class UnderlayImageSnapping : public FBFModelTestFixture
{
protected:
	// The centre pixel is (500, 250), half of Height and then half of Width, so the first
	// coordinate runs along Height. At 100 pixels per metre, one pixel is one plan unit.
	UnderlayImageSnapping()
	{
		Image = MakeRegistered<UBFReferenceUnderlayImageData>(Project());
		Image->Height = 1000;
		Image->Width = 500;
		Image->PixelsPerMeter = 100.0;
		Image->ImageAsssetId = FGuid::NewGuid();
	}

	// Stored by asset id and not on the image, so an image given another id no longer finds these
	// points.
	void SetVectors(const std::vector<FVector2D>& Points) { Project()->SnappableImageVectorAssets.FindOrAdd(Image->ImageAsssetId).Points = Points; }

	static FBFSnapQuery QueryAt(const FVector2D& Point, float Tolerance)
	{
		FBFSnapQuery Query;
		Query.CursorPoint = FBFPlanePoint(Point, Query.Plane);
		Query.Tolerance = Tolerance;
		return Query;
	}

	UBFReferenceUnderlayImageData* Image = nullptr;
};

TEST_F(UnderlayImageSnapping, ImagePixelsMapAboutThePictureCentre)
{
	const std::optional<FVector2D> Centre = Image->ImageToPlan(FVector2D(500, 250));
	ASSERT_TRUE(Centre.has_value());
	EXPECT_EQ(*Centre, FVector2D(0, 0));
	EXPECT_EQ(*Image->ImageToPlan(FVector2D(600, 250)), FVector2D(100, 0));

	Image->RotationAngle = 90.0;
	const FVector2D Turned = *Image->ImageToPlan(FVector2D(600, 250));
	// Sine and cosine of a quarter turn are not exact in floating point, hence the tolerance. The
	// point (100, 0) lands on (0, -100).
	EXPECT_NEAR(Turned.X, 0.0, 1e-4);
	EXPECT_NEAR(Turned.Y, -100.0, 1e-4);
}

TEST_F(UnderlayImageSnapping, AnImageWithoutAFiniteScaleHasNoPlanPointsAndOffersNothing)
{
	SetVectors({FVector2D(500, 250), FVector2D(600, 250)});
	// A check for zero alone would let the other two through: infinity would squeeze every pixel
	// onto the centre, and NaN would spread into each coordinate.
	for (const double Scale : {0.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
	{
		SCOPED_TRACE(Scale);
		Image->PixelsPerMeter = Scale;
		EXPECT_FALSE(Image->ImageToPlan(FVector2D(600, 250)).has_value());
		std::vector<FBFSnappablePoint> Points;
		EXPECT_TRUE(Image->GetSnappablePoints(Points, QueryAt(FVector2D(0, 0), 10.0f)));
		EXPECT_TRUE(Points.empty());
	}
}

TEST_F(UnderlayImageSnapping, SegmentsAndEndPointsNearTheCursorSnapAndAnOddLastPointIsIgnored)
{
	// Points are read in pairs, start and end. The first two become the segment from (0, 0) to
	// (100, 0); the third has no partner.
	SetVectors({FVector2D(500, 250), FVector2D(600, 250), FVector2D(500, 255)});
	std::vector<FBFSnappableLineSegment> Segments;
	ASSERT_TRUE(Image->GetSnappableLineSegments(Segments, QueryAt(FVector2D(50, 3), 5.0f)));
	ASSERT_EQ(Segments.size(), 1u);
	EXPECT_EQ(Segments[0].Start, FVector2D(0, 0));
	EXPECT_EQ(Segments[0].End, FVector2D(100, 0));
	EXPECT_EQ(Segments[0].Key.MainObject, Image);
	EXPECT_EQ(Segments[0].Key.SubObjIndex1, -1);
	EXPECT_EQ(Segments[0].Key.KeyType, EBFSelectionKeyType::Unknown);

	std::vector<FBFSnappablePoint> Points;
	// The corner (0, 0) is about 4.12 away, within 6. The unpaired point would lie at (0, 5), only
	// 1.41 away, so it would be offered if it counted.
	ASSERT_TRUE(Image->GetSnappablePoints(Points, QueryAt(FVector2D(1, 4), 6.0f)));
	ASSERT_EQ(Points.size(), 1u) << "(0, 5) of the odd last point is no end point";
	EXPECT_EQ(Points[0].Location, FVector2D(0, 0));
	EXPECT_EQ(Points[0].PointType, EBFSnappablePointType::NormalPoint);
}

TEST_F(UnderlayImageSnapping, TheQueryPointsTransformsCarryThePoints)
{
	SetVectors({FVector2D(500, 250), FVector2D(600, 250)});
	FBFSnapQuery Query = QueryAt(FVector2D(1000, 0), 1.0f);
	// Moves the end (0, 0) to (1000, 0), right under the cursor. The other end goes to (1100, 0),
	// far beyond the tolerance of 1.
	Query.CursorPoint.AppliedTransforms.push_back(FTransform(FVector(1000, 0, 0)));
	std::vector<FBFSnappablePoint> Points;
	Image->GetSnappablePoints(Points, Query);
	ASSERT_EQ(Points.size(), 1u);
	EXPECT_EQ(Points[0].Location, FVector2D(1000, 0));
}

TEST_F(UnderlayImageSnapping, TheLayerGateAndTheFeatureFlagDecideTheAnswer)
{
	SetVectors({FVector2D(500, 250), FVector2D(600, 250)});
	// Each round turns off one of the two switches, first visibility and then editing, so the
	// layer has to have both for the image to answer.
	for (const bool bVisible : {false, true})
	{
		FBFSnapQuery Query = QueryAt(FVector2D(0, 0), 10.0f);
		FBFVisibilityLayer Layer;
		Layer.bVisible = bVisible;
		Layer.bEditable = !bVisible;
		Query.Visibility.Layers.SetLayer(EBFVisibilityLayerName::ImageUnderlays, Layer);
		std::vector<FBFSnappablePoint> Points;
		std::vector<FBFSnappableLineSegment> Segments;
		EXPECT_FALSE(Image->GetSnappablePoints(Points, Query)) << bVisible;
		EXPECT_FALSE(Image->GetSnappableLineSegments(Segments, Query)) << bVisible;
		EXPECT_TRUE(Points.empty() && Segments.empty());
	}
	UseFeatureFlags("-disablefeatures=SnapToUnderlayVectors");
	std::vector<FBFSnappablePoint> Points;
	// Unlike a closed layer, a disabled feature still answers true and merely adds nothing.
	EXPECT_TRUE(Image->GetSnappablePoints(Points, QueryAt(FVector2D(0, 0), 10.0f)));
	EXPECT_TRUE(Points.empty());
	// No vectors are stored under the new id, so the list stays empty for that reason.
	Image->ImageAsssetId = FGuid::NewGuid();
	UseFeatureFlags("");
	EXPECT_TRUE(Image->GetSnappablePoints(Points, QueryAt(FVector2D(0, 0), 10.0f))) << "an image without vectors";
	EXPECT_TRUE(Points.empty());
}
}
