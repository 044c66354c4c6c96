#!/usr/bin/env python3
"""Independent check of the toolkit's GDML writer.

Runs the writer program (argv[1]) to produce a GDML file (argv[2]), then reads the file with
nothing but the standard library and numpy: resolves defines and units, checks every
reference, expands the volume tree into its instances (replicas included), and compares each
instance, in depth-first order, with what the toolkit printed about it (GeometryReport.hh): the
logical volume, the sensitive detector (auxiliary "SensDet"), the solid's kind and dimensions
(for a Boolean solid its cubic volume, by Monte Carlo with a stated error) and the world
transform of the frame the solid stands in.
"""

import math
import subprocess
import sys
import xml.etree.ElementTree as ET

import numpy as np

LENGTH = {"mm": 1.0, "cm": 10.0, "m": 1000.0, "um": 1e-3}
ANGLE = {"rad": 1.0, "mrad": 1e-3, "deg": math.pi / 180}
MC_POINTS = 400_000
RNG = np.random.default_rng(20240611)


def rotation(ax, ay, az):
    """Frame rotation of GDML angles: R = Rz(az) Ry(ay) Rx(ax)."""
    cx, sx, cy, sy, cz, sz = (math.cos(ax), math.sin(ax), math.cos(ay), math.sin(ay),
                              math.cos(az), math.sin(az))
    rx = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    ry = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    rz = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    return rz @ ry @ rx


class Defines:
    def __init__(self, root):
        self.positions, self.rotations = {}, {}
        for el in root.iter("define"):
            for child in el:
                if child.tag == "position":
                    self.positions[child.get("name")] = self.position(child)
                elif child.tag == "rotation":
                    self.rotations[child.get("name")] = self.rotation(child)

    @staticmethod
    def position(el):
        unit = LENGTH[el.get("unit", "mm")]
        return np.array([float(el.get(a, 0)) * unit for a in "xyz"])

    @staticmethod
    def rotation(el):
        unit = ANGLE[el.get("unit", "rad")]
        return rotation(*(float(el.get(a, 0)) * unit for a in "xyz"))

    def transform(self, parent, pos_tag, rot_tag):
        """(frame rotation, translation) given inline or by reference in parent."""
        t, r = np.zeros(3), np.eye(3)
        for el in parent:
            if el.tag == pos_tag:
                t = self.position(el)
            elif el.tag == pos_tag + "ref":
                t = self.positions[el.get("ref")]
            elif el.tag == rot_tag:
                r = self.rotation(el)
            elif el.tag == rot_tag + "ref":
                r = self.rotations[el.get("ref")]
        return r, t


class Box:
    def __init__(self, el):
        u = LENGTH[el.get("lunit", "mm")]
        self.half = np.array([float(el.get(a)) * u / 2 for a in "xyz"])
        self.signature = ("box", *self.half)

    def bounds(self):
        return -self.half, self.half

    def inside(self, p):
        return np.all(np.abs(p) <= self.half, axis=1)


class Tube:
    def __init__(self, el):
        u, a = LENGTH[el.get("lunit", "mm")], ANGLE[el.get("aunit", "rad")]
        self.rmin = float(el.get("rmin", 0)) * u
        self.rmax = float(el.get("rmax")) * u
        self.dz = float(el.get("z")) * u / 2
        self.start = float(el.get("startphi", 0)) * a
        self.delta = float(el.get("deltaphi")) * a
        self.signature = ("tube", self.rmin, self.rmax, self.dz, self.start, self.delta)

    def bounds(self):
        return np.array([-self.rmax, -self.rmax, -self.dz]), np.array([self.rmax, self.rmax, self.dz])

    def inside(self, p):
        r = np.hypot(p[:, 0], p[:, 1])
        ok = (r >= self.rmin) & (r <= self.rmax) & (np.abs(p[:, 2]) <= self.dz)
        if self.delta < 2 * math.pi - 1e-12:
            phi = np.mod(np.arctan2(p[:, 1], p[:, 0]) - self.start, 2 * math.pi)
            ok &= phi <= self.delta
        return ok


class Trd:
    def __init__(self, el):
        u = LENGTH[el.get("lunit", "mm")]
        self.x1, self.x2, self.y1, self.y2, self.dz = (
            float(el.get(k)) * u / 2 for k in ("x1", "x2", "y1", "y2", "z"))
        self.signature = ("trd", self.x1, self.x2, self.y1, self.y2, self.dz)

    def bounds(self):
        hx, hy = max(self.x1, self.x2), max(self.y1, self.y2)
        return np.array([-hx, -hy, -self.dz]), np.array([hx, hy, self.dz])

    def inside(self, p):
        f = (p[:, 2] + self.dz) / (2 * self.dz)
        hx = self.x1 + (self.x2 - self.x1) * f
        hy = self.y1 + (self.y2 - self.y1) * f
        return (np.abs(p[:, 2]) <= self.dz) & (np.abs(p[:, 0]) <= hx) & (np.abs(p[:, 1]) <= hy)


class Moved:
    """A constituent placed with a frame rotation R and translation t: p_local = R (p - t)."""

    def __init__(self, solid, frame, t):
        self.solid, self.frame, self.t = solid, frame, t

    def inside(self, p):
        return self.solid.inside((p - self.t) @ self.frame.T)

    def bounds(self):
        lo, hi = self.solid.bounds()
        corners = np.array([[(hi if i & 1 else lo)[0], (hi if i & 2 else lo)[1],
                             (hi if i & 4 else lo)[2]] for i in range(8)])
        moved = corners @ self.frame + self.t  # object rotation is R^T
        return moved.min(axis=0), moved.max(axis=0)


class Boolean:
    def __init__(self, op, first, second):
        self.op, self.first, self.second = op, first, second
        self.signature = None

    def bounds(self):
        (alo, ahi), (blo, bhi) = self.first.bounds(), self.second.bounds()
        if self.op == "union":
            return np.minimum(alo, blo), np.maximum(ahi, bhi)
        if self.op == "intersection":
            return np.maximum(alo, blo), np.minimum(ahi, bhi)
        return alo, ahi

    def inside(self, p):
        a, b = self.first.inside(p), self.second.inside(p)
        return {"union": a | b, "subtraction": a & ~b, "intersection": a & b}[self.op]


    def volume(self):
        """Monte Carlo cubic volume and its error, computed once."""
        if self.signature is None:
            self.signature = ("boolean", *monte_carlo_volume(self))
        return self.signature


def monte_carlo_volume(solid):
    lo, hi = solid.bounds()
    box = float(np.prod(hi - lo))
    points = lo + (hi - lo) * RNG.random((MC_POINTS, 3))
    fraction = float(np.count_nonzero(solid.inside(points))) / MC_POINTS
    return box * fraction, box * math.sqrt(fraction * (1 - fraction) / MC_POINTS)


def read_gdml(path):
    root = ET.parse(path).getroot()
    defines = Defines(root)
    problems = []

    elements = {el.get("name") for el in root.iter("element")}
    materials = {}
    for mat in root.find("materials").iter("material"):
        fractions = [(float(f.get("n")), f.get("ref")) for f in mat.findall("fraction")]
        for _, ref in fractions:
            if ref not in elements:
                problems.append(f"material {mat.get('name')}: unknown element {ref}")
        if abs(sum(n for n, _ in fractions) - 1) > 1e-9:
            problems.append(f"material {mat.get('name')}: fractions add up to "
                            f"{sum(n for n, _ in fractions)}")
        materials[mat.get("name")] = mat

    solids = {}
    for el in root.find("solids"):
        name = el.get("name")
        if el.tag == "box":
            solids[name] = Box(el)
        elif el.tag == "tube":
            solids[name] = Tube(el)
        elif el.tag == "trd":
            solids[name] = Trd(el)
        elif el.tag in ("union", "subtraction", "intersection"):
            refs = [el.find("first").get("ref"), el.find("second").get("ref")]
            missing = [r for r in refs if r not in solids]
            if missing:
                problems.append(f"solid {name} uses {missing} before they are defined")
                continue
            first = Moved(solids[refs[0]], *defines.transform(el, "firstposition", "firstrotation"))
            second = Moved(solids[refs[1]], *defines.transform(el, "position", "rotation"))
            solids[name] = Boolean(el.tag, first, second)
        else:
            problems.append(f"solid {name}: unexpected kind {el.tag}")

    volumes, placements = {}, 0
    for vol in root.find("structure").findall("volume"):
        name = vol.get("name")
        material = vol.find("materialref").get("ref")
        solid = vol.find("solidref").get("ref")
        if material not in materials:
            problems.append(f"volume {name}: unknown material {material}")
        if solid not in solids:
            problems.append(f"volume {name}: unknown solid {solid}")
        detector = "-"
        for aux in vol.findall("auxiliary"):
            if aux.get("auxtype") == "SensDet":
                detector = aux.get("auxvalue")
        children = []
        for child in vol:
            if child.tag not in ("physvol", "replicavol"):
                continue
            placements += 1
            ref = child.find("volumeref").get("ref")
            if ref not in volumes:
                problems.append(f"volume {name} places {ref} before it is defined")
            if child.tag == "physvol":
                frame, t = defines.transform(child, "position", "rotation")
                children.append((ref, [(frame.T, t)]))
            else:
                children.append((ref, replica_copies(child)))
        volumes[name] = (solid, detector, children)

    world = root.find("setup").find("world").get("ref")
    if world not in volumes:
        problems.append(f"setup names an unknown world {world}")
    return solids, volumes, placements, world, problems


def replica_copies(replicavol):
    """(object rotation, translation) of every copy of a Cartesian replica."""
    number = int(replicavol.get("number"))
    along = replicavol.find("replicate_along_axis")
    axis = np.array([float(along.find("direction").get(a, 0)) for a in "xyz"])
    width_el, offset_el = along.find("width"), along.find("offset")
    width = float(width_el.get("value")) * LENGTH[width_el.get("unit", "mm")]
    offset = float(offset_el.get("value")) * LENGTH[offset_el.get("unit", "mm")]
    return [(np.eye(3), axis * (-width * (number - 1) / 2 + i * width + offset))
            for i in range(number)]


def instances(volumes, name, rotation=np.eye(3), translation=np.zeros(3), depth=0):
    """Depth-first (depth, volume, world object rotation, world translation) of every instance."""
    yield depth, name, rotation, translation
    for ref, copies in volumes[name][2]:
        for r, t in copies:
            yield from instances(volumes, ref, rotation @ r, translation + rotation @ t, depth + 1)


def compare_instance(words, depth, name, rotation, translation, solids, volumes):
    """Differences between one toolkit instance line and the file's instance, as text."""
    solid_name, detector, _ = volumes[name]
    solid = solids[solid_name]
    where = f"instance at depth {depth} ({name})"
    found = []
    if int(words[1]) != depth or not name.startswith(words[2]):
        return [f"{where}: the toolkit has {words[2]} at depth {words[1]}"]
    if words[3] != detector:
        found.append(f"{where}: sensitive detector {detector}, the toolkit {words[3]}")
    kind, size = words[4], (3 if words[4] == "box" else 5 if words[4] in ("tube", "trd") else 2)
    values = [float(w) for w in words[5:5 + size]]
    frame = np.array([float(w) for w in words[5 + size:14 + size]]).reshape(3, 3)
    origin = np.array([float(w) for w in words[14 + size:17 + size]])
    signature = solid.volume() if isinstance(solid, Boolean) else solid.signature
    if signature[0] != kind:
        found.append(f"{where}: solid {signature[0]}, the toolkit {kind}")
    elif kind == "boolean":
        allowed = 5 * math.hypot(signature[2], values[1]) + 1e-9 * abs(values[0])
        if abs(signature[1] - values[0]) > allowed:
            found.append(f"{where}: cubic volume {signature[1]:.6g} mm3 (+-{signature[2]:.3g}), "
                         f"the toolkit {values[0]:.6g} (+-{values[1]:.3g})")
    elif not np.allclose(signature[1:], values, rtol=1e-12, atol=1e-9):
        found.append(f"{where}: {kind} {signature[1:]}, the toolkit {values}")
    if not np.allclose(rotation, frame, atol=1e-12) or not np.allclose(translation, origin,
                                                                        rtol=1e-12, atol=1e-9):
        found.append(f"{where}: placed at {translation} rotated {rotation.tolist()}, "
                     f"the toolkit at {origin} rotated {frame.tolist()}")
    return found


def main():
    tool, path = sys.argv[1], sys.argv[2]
    report = subprocess.run([tool, path], check=True, capture_output=True, text=True).stdout
    solids, volumes, placements, world, problems = read_gdml(path)
    if problems:
        for problem in problems:
            print("FAIL:", problem)
        return 1

    toolkit = [line.split() for line in report.splitlines() if line.startswith("instance ")]
    in_file = list(instances(volumes, world))
    if len(toolkit) != len(in_file):
        problems.append(f"{len(in_file)} volume instances in the file, {len(toolkit)} in the "
                        "toolkit")
    for words, (depth, name, rotation, translation) in zip(toolkit, in_file):
        problems += compare_instance(words, depth, name, rotation, translation, solids, volumes)
    for line in report.splitlines():
        if line.startswith("placements ") and int(line.split()[1]) != placements:
            problems.append(f"{placements} placements in the file, {line.split()[1]} in the "
                            "toolkit")

    print(f"{len(in_file)} instances and {placements} placements compared")
    for problem in problems[:50]:
        print("FAIL:", problem)
    print(f"{len(in_file) - len(problems)} passed, {len(problems)} failed")
    return 1 if problems or not in_file else 0


if __name__ == "__main__":
    sys.exit(main())
