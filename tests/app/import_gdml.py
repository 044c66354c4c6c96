"""Imports the GDML file that detsim wrote into ROOT's geometry and checks the world's content."""
import sys

import ROOT

ROOT.gROOT.SetBatch(True)
geometry = ROOT.TGeoManager.Import(sys.argv[1])
if not geometry:
    sys.exit(f"ROOT could not import {sys.argv[1]}")
top = geometry.GetTopVolume()
daughters = [top.GetNode(i).GetVolume().GetName() for i in range(top.GetNdaughters())]
print(f"top volume {top.GetName()} with {len(daughters)} daughters")
if len(daughters) != 23:
    sys.exit(f"expected the 23 placements of the full detector, found {len(daughters)}")
for needed in ("NaI", "Zr", "beamWC_envelope", "wc3_envelope", "csi_envelope"):
    if not any(name.startswith(needed) for name in daughters):
        sys.exit(f"no {needed} among the world's daughters: {daughters}")
