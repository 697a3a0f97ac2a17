#pragma once

#include "Platform/Core/CoreTypes.h"

// Bob Jenkins' lookup2 over one pair of words, written out from its published mix: a and b start
// at the golden ratio, a takes in the accumulated value and c is the new one; after mix(a, b, c)
// the result is c. Tests check the hashes of keys against it.
inline uint32 Lookup2Combine(uint32 Accumulated, uint32 c)
{
	uint32 b = 0x9e3779b9u;
	uint32 a = 0x9e3779b9u + Accumulated;
	a -= b; a -= c; a ^= (c >> 13);
	b -= c; b -= a; b ^= (a << 8);
	c -= a; c -= b; c ^= (b >> 13);
	a -= b; a -= c; a ^= (c >> 12);
	b -= c; b -= a; b ^= (a << 16);
	c -= a; c -= b; c ^= (b >> 5);
	a -= b; a -= c; a ^= (c >> 3);
	b -= c; b -= a; b ^= (a << 10);
	c -= a; c -= b; c ^= (b >> 15);
	return c;
}
