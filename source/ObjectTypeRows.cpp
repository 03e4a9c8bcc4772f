// The program's rows of the type-code table: one line a persistent class, in code order. A class that is
// added to the program adds its line here. Codes 8, 26, 32, 36, 44, 63 and 96 are read-only: the class they
// make writes itself under another code (whichIO).

#include "source/ObjectTypeTable.h"

#include "ZKCommon/DataTypes/userInfo.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Pattern/pattern.h"
#include "ZKCommon/PlotLine/PlotLineArray.h"
#include "ZKCommon/Text/fontObj.h"
#include "ZKModel/Arrow/ArrowDefaults.h"
#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/Block/cadBlock.h"
#include "ZKModel/Block/cadBlockInst.h"
#include "ZKModel/Box/CadRect.h"
#include "ZKModel/CAD/CadDefaults.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/CAD/point.h"
#include "ZKModel/Defaults/AnnotationDefaults.h"
#include "ZKModel/Defaults/defCabData.h"
#include "ZKModel/Dimension/AutomaticDimensionDefaults.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/DimenMarkTypeFamily.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Dimension/dimenArc.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Image/Backdrop.h"
#include "ZKModel/Image/MetaFileBox.h"
#include "ZKModel/Material/Material.h"
#include "ZKModel/Material/matCategory.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/Molding/moldingObject.h"
#include "ZKModel/Plan/cadPlan.h"
#include "ZKModel/Platform/platEd.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Polyline/polyLineS2.h"
#include "ZKModel/Printing/pictframe.h"
#include "ZKModel/Printing/printerSetupInfo.h"
#include "ZKModel/Room/roomBox.h"
#include "ZKModel/Stairs/landEdge.h"
#include "ZKModel/Stairs/lineBox.h"
#include "ZKModel/Stairs/treadEdge.h"
#include "ZKModel/Symbol/Sym3DDXF.h"
#include "ZKModel/Terrain/ElevationPoint.h"
#include "ZKModel/Text/Callout.h"
#include "ZKModel/Text/CalloutDefaults.h"
#include "ZKModel/Text/Marker.h"
#include "ZKModel/Text/MarkerDefaults.h"
#include "ZKModel/Text/SimpleTextDefaults.h"
#include "ZKModel/Text/fontTable.h"
#include "ZKModel/Text/textObj.h"
#include "ZKModel/Utility/roomLine.h"
#include "ZKModel/Utility/trussPolyEdge.h"
#include "ZKModel/Utility/wPolyEdge.h"
#include "ZKModel/Wall/WallVertex.h"
#include "source/Document.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/Platform/Platform.h"
#include "source/Roof/Roof.h"
#include "source/Roof/RoofEd.h"
#include "source/Roof/curveRoofEdge.h"
#include "source/Room/LegacyRoomParam.h"
#include "source/Room/Room.h"
#include "source/Stairs/stairSection.h"
#include "source/Wall/Wall.h"
#include "source/Wall/Wallcovering.h"
#include "source/Wall/wallFrameSpec.h"
#include "source/cabinet.h"
#include "source/cadDetail.h"
#include "source/door.h"
#include "source/firePlace.h"

namespace object_type_rows {

using Row = ObjectTypeTable::Row;

// A class built with no arguments.
template <class T>
Row plain()
{
    return {[](Document*) -> Streamable* { return new T(); }, false};
}

// A class built on the document being read (which may be null).
template <class T>
Row onDocument()
{
    return {[](Document* document) -> Streamable* { return new T(document); }, false};
}

// A class that can only be built on a document; the factory refuses the code without one.
template <class T>
Row onRequiredDocument()
{
    return {[](Document* document) -> Streamable* { return new T(*document); }, true};
}

// A class built with fixed arguments.
template <class T, auto... Arguments>
Row fixed()
{
    return {[](Document*) -> Streamable* { return new T(Arguments...); }, false};
}

// A class whose constructor here takes nothing of the document, but that belongs to one.
template <class T>
Row plainRequiringDocument()
{
    Row row = plain<T>();
    row.needsDocument = true;
    return row;
}

} // namespace object_type_rows

void addProgramTypeRows(ObjectTypeTable& table)
{
    using namespace object_type_rows;
    table.add(4, plain<WallVertex>());
    table.add(6, plain<Wall>());
    table.add(9, plain<door>());
    table.add(15, plain<cabinet>());
    table.add(17, plain<firePlaceC>());
    table.add(23, fixed<Room, false>());
    table.add(24, plain<dimenLine>());
    table.add(25, onDocument<textObj>());
    table.add(26, onDocument<textObj>());
    table.add(27, onDocument<Callout>());
    table.add(30, onRequiredDocument<plan>());
    table.add(31, plain<Line>());
    table.add(33, plain<CadRect>());
    table.add(36, plain<polyLine>());
    table.add(38, plain<pictframe>());
    table.add(40, plain<cirArc>());
    table.add(41, onDocument<cadBlockInst>());
    table.add(44, plain<stairSection>());
    table.add(46, plain<stairSection>());
    table.add(48, plain<polyLine>());
    table.add(49, plain<polyLineS2>());
    table.add(50, plain<Roof>());
    table.add(52, plain<Platform>());
    table.add(57, plain<matDesc>());
    table.add(58, {[](Document*) -> Streamable* { return new matCategory(nullptr); }, false});
    table.add(59, fixed<LegacyRoomParam, true>());
    table.add(65, plain<dimenArc>());
    table.add(67, onDocument<Marker>());
    table.add(69, plain<point>());
    table.add(72, plain<Backdrop>());
    table.add(79, plainRequiringDocument<cadDetail>());
    table.add(80, onRequiredDocument<cadPlan>());
    table.add(82, plain<transform3>());
    table.add(84, plain<devTrans>());
    table.add(85, plain<devTrans3>());
    table.add(93, plain<moldingObject>());
    table.add(97, {[](Document*) -> Streamable* { return new cadBlock(nullptr); }, false});
    table.add(112, plain<PlotLineArray>());
    table.add(116, plain<sym3DDxf>());
    table.add(117, plain<Wallcovering>());
    table.add(127, plain<roomLine>());
    table.add(129, plain<DimensionDefaults>());
    table.add(130, {ObjectTypeTable::Maker{}, false});
    table.add(131, {[](Document*) -> Streamable* { return new arrowInfo(nullptr); }, false});
    table.add(132, plain<ArrowDefaults>());
    table.add(133, plain<SimpleTextDefaults>());
    table.add(134, plain<MarkerDefaults>());
    table.add(135, plain<CalloutDefaults>());
    table.add(137, plain<AnnotationDefaults>());
    table.add(138, plain<WallDimenMarkType>());
    table.add(201, onDocument<ElevationPoint>());
    table.add(210, onRequiredDocument<genPlanInfo>());
    table.add(216, plain<platEd>());
    table.add(218, plain<fontObj>());
    table.add(220, plain<wPolyEdge>());
    table.add(221, plain<pattern>());
    table.add(225, plain<lineBox>());
    table.add(226, plain<landEdge>());
    table.add(227, plain<wallFrameSpec>());
    table.add(246, plain<roomBox>());
    table.add(262, plain<roofEd>());
    table.add(264, plain<printerSetupInfo>());
    table.add(266, plain<fontTable>());
    table.add(268, plain<defCabData>());
    table.add(273, plain<curveRoofEdge>());
    table.add(279, plain<treadEdge>());
    table.add(280, plain<trussPolyEdge>());
    table.add(282, plain<userInfo>());
    table.add(293, plain<lineStyle>());
    table.add(295, plain<MetaFileBox>());
    table.add(300, plain<LegacyDimenMarkType>());
    table.add(301, plain<OpeningDimenMarkType>());
    table.add(302, plain<CabinetDimenMarkType>());
    table.add(303, plain<CadDefaults>());
    table.add(304, plain<AutomaticDimensionDefaults>());
    table.add(306, plain<GeneralMaterial>());
    table.add(307, plain<TranslucentMaterial>());
    table.add(308, plain<PlasticMaterial>());
    table.add(309, plain<MirrorMaterial>());
    table.add(311, plain<ShinyMetalMaterial>());
    table.add(312, plain<MatteMaterial>());
    table.add(313, plain<TransparentMaterial>());
    table.add(314, plain<IsotropicMetalMaterial>());
    table.add(315, plain<SubstrateMaterial>());
    table.add(316, plain<RoomDimenMarkType>());
    table.add(317, plain<StairDimenMarkType>());
}
