// Forward declarations of the math value types, for headers that only pass them around.
#pragma once

template<typename T> struct TVector;
template<typename T> struct TVector2;
template<typename T> struct TVector4;

using FVector = TVector<double>;
using FVector3d = TVector<double>;
using FVector3f = TVector<float>;
using FVector2D = TVector2<double>;
using FVector2d = TVector2<double>;
using FVector2f = TVector2<float>;
using FVector4 = TVector4<double>;
using FVector4d = TVector4<double>;
using FVector4f = TVector4<float>;

struct FIntPoint;
struct FIntRect;
struct FQuat;
struct FRotator;
struct FMatrix;
struct FPlane;
struct FTransform;
struct FBox;
struct FBox2D;
struct FBoxSphereBounds;
struct FColor;
struct FLinearColor;
struct FConvexVolume;
struct FFloat16;
