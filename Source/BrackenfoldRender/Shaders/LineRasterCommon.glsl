// The line job the cull passes write and the draw reads: 128 bytes (std430).
struct FBFProjectedScreenSpaceLine
{
	// Pixel x, pixel y, depth, and the depth the scene test uses (moved towards the eye by the
	// rounding the half-precision heights allow).
	vec4 Start;
	vec4 End;
	uint OrderKey;
	uint Color;
	uint Properties;
	uint bScreenSpace;
	uvec4 Reserved[5];
};

