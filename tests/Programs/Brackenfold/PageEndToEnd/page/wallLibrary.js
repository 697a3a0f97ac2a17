// The library entries the page's room is built of, in the document form the HTML application keeps
// its library in: a wall assembly with its products and their variants. The room's walls carry a
// copy of the assembly of their own, as a wall drawn with it does.
import { documentObject, newId, weakReference } from "../peer/index.js";

const flag = (value) => documentObject("properties::bool", { value });
const choice = (enumName, value) => documentObject("properties::enum", { enumName, value });

// A product of one structural role with its one variant, of the given size.
function productWithVariant(name, role, dimensionality, { width, depth, length }) {
  const product = documentObject("product", {
    allowableStructuralRoles: [role], category: "wall", dimensionality, displayMaterial: "wood", manufacturerFacilities: [],
    name, properties: {}, updatedAt: 0,
  });
  const variant = documentObject("productVariant", {
    category: "wall", depth, displayMaterial: "wood", imageUrls: [], isEnabled: true, enabledOverrideDesignOptions: [], length,
    name: `${name} ${width}×${depth}`, product: weakReference("product", product), properties: {}, sku: `${name}-1`, width,
  });
  product.defaultVariant = weakReference("productVariant", variant);
  return { role, dimensionality, product, variant };
}

const precursor = ({ role, dimensionality, product, variant }, ownerId, precursorIndex) =>
  documentObject("productPrecursor", {
    product: weakReference("product", product), defaultVariant: weakReference("productVariant", variant), ownerId, precursorIndex, role,
    dimensionality, properties: {},
  });

// A load-bearing wall of one continuous layer, standing on the foundation or on the wall below it,
// that also divides the program into spaces.
export function wallLibrary({ layerThickness }) {
  const parts = [
    productWithVariant("Wall layer", "structuralWall", "two", { width: layerThickness, depth: layerThickness, length: layerThickness }),
    productWithVariant("Wall to foundation", "wallToFoundationConnector", "one", { width: 10, depth: 10, length: 10 }),
    productWithVariant("Wall to wall", "wallToWallConnector", "one", { width: 10, depth: 10, length: 10 }),
  ];
  const assemblyFields = (id, ownerId) => ({
    assemblyType: "wall", perimeterPoints: [], products: parts.map((part, index) => precursor(part, ownerId, index)),
    name: "Gravity wall", category: "wall", images: [],
    properties: { isGravityStructure: flag(true), isProgramPartition: flag(true), framingType: choice("framingType", "continuous") },
    updatedAt: 0, ...(id === null ? {} : { originalAssemblyId: id }),
  });
  const assembly = documentObject("productAssembly", {});
  Object.assign(assembly, assemblyFields(null, assembly._id));
  return {
    assembly,
    products: parts.map((part) => part.product),
    variants: parts.map((part) => part.variant),
    // The copy a wall drawn with the assembly carries: an id of its own, naming the library's.
    copyFor: (wallId) => documentObject("productAssembly", assemblyFields(assembly._id, wallId), newId()),
  };
}
