"""Checks the GDML file that detsim wrote: every reference resolves, the world holds the 23
placements of the full detector, and the sensitive volumes name their detectors. Where ROOT has its geometry library (the PyPI wheel has none),
ROOT also imports the file."""
import sys
import xml.etree.ElementTree as ET

path = sys.argv[1]
root = ET.parse(path).getroot()


def names(section, tag):
    return {element.get("name") for element in root.find(section).iter(tag)}


defined = {
    "materialref": names("materials", "material") | names("materials", "element"),
    "solidref": {solid.get("name") for solid in root.find("solids")},
    "volumeref": names("structure", "volume"),
}
for tag, known in defined.items():
    for ref in root.iter(tag):
        if ref.get("ref") not in known:
            sys.exit(f"{path}: {tag} {ref.get('ref')} is not defined")

world_name = root.find("setup/world").get("ref")
world = next(v for v in root.find("structure").iter("volume") if v.get("name") == world_name)
placements = world.findall("physvol")
print(f"world {world_name}: {len(placements)} placements, {len(defined['volumeref'])} volumes")
if len(placements) != 23:
    sys.exit(f"expected the 23 placements of the full detector, found {len(placements)}")
placed = [p.find("volumeref").get("ref") for p in placements]
for needed in ("NaI", "Zr", "beamWC_envelope", "wc3_envelope", "csi_envelope", "sistrip_envelope"):
    if not any(name.startswith(needed) for name in placed):
        sys.exit(f"no {needed} among the world's placements")

detectors = {v.get("name").split("0x")[0]: a.get("auxvalue")
             for v in root.find("structure").iter("volume") for a in v.iter("auxiliary")
             if a.get("auxtype") == "SensDet"}
expected = {"NaI": "crystalSD", "Zr": "zirconiumSD", "Cell": "wireChamberSD", "/tarvo/T1": "scintSD"}
for volume, detector in expected.items():
    if detectors.get(volume) != detector:
        sys.exit(f"volume {volume} carries the detector {detectors.get(volume)}, not {detector}")

import ROOT  # noqa: E402  (slow to load: only once the file itself is known to be sound)

ROOT.gROOT.SetBatch(True)
if ROOT.gSystem.Load("libGeom") < 0 or ROOT.gSystem.Load("libGdml") < 0:
    print("ROOT has no geometry library here: import into ROOT not tried")
    sys.exit(0)
geometry = ROOT.TGeoManager.Import(path)
if not geometry or geometry.GetTopVolume().GetNdaughters() != 23:
    sys.exit(f"ROOT did not import the 23 placements of {path}")
print("ROOT imported the geometry")
