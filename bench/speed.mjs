// The main table: throughput on each workload, beside the peers and the engine.

import { Tree } from '../examples/reader.mjs';
import { addon } from '../test/support/addon.mjs';
import { ENGINE, PEERS } from './peers.mjs';
import { printTable } from './table.mjs';
import { medianMilliseconds, megabytesPerSecond } from './timing.mjs';
import { WORKLOADS, loadFiles, optionsWord, ourParse } from './workloads.mjs';

// With the semantic pass off and on: how many times as fast as the others we must be.
const MODES = [
  { heading: 'ours', semantic: false, overPeer: 8, overPeerOnSmallFiles: 5, overEngine: 2 },
  { heading: '+semantic', semantic: true, overPeer: 4, overPeerOnSmallFiles: 2.5, overEngine: 1 },
];

export function printSpeed(names, { effort, withPeers }) {
  const headings = [
    ...['workload', 'MB', ...Object.keys(PEERS), 'engine'],
    ...MODES.flatMap(({ heading }) => [heading, '× peer', '× engine']),
    'from text',
  ];
  console.log('Median MB/s. Ratios are to the fastest peer and the engine; ✓ meets its floor.');
  console.log('"from text" is ours with Buffer.from and one pass over all nodes.\n');
  const rows = names.map((name) => [name, ...measure(WORKLOADS[name], effort, withPeers)]);
  printTable(headings, rows);
}

function measure(workload, effort, withPeers) {
  const files = loadFiles(workload);
  files.forEach(assertClean);

  const rival = ({ readsTypeScript, parse }) =>
    withPeers && (readsTypeScript || files[0].lang === 'js') && ((file) => () => parse(file));
  const [fromText, withoutPass, withPass, engine, ...peers] = speedsOf(files, effort, [
    parseFromText,
    ...MODES.map((mode) => (file) => ourParse(file, mode.semantic)),
    ...[ENGINE, ...Object.values(PEERS)].map(rival),
  ]);

  const ours = MODES.flatMap((mode) => {
    const speed = mode.semantic ? withPass : withoutPass;
    const overPeer = workload.hasSmallFiles ? mode.overPeerOnSmallFiles : mode.overPeer;
    return [
      showSpeed(speed),
      showRatio(speed, Math.max(...peers), overPeer),
      showRatio(speed, engine, mode.overEngine),
    ];
  });
  const megabytes = (totalBytes(files) / 1e6).toFixed(1);
  return [megabytes, ...[...peers, engine].map(showSpeed), ...ours, showSpeed(fromText)];
}

/** Each contender makes, of a file, the call to be timed. One that is false has the speed 0. */
function speedsOf(files, effort, contenders) {
  const present = contenders.filter(Boolean);
  const passes = present.map((prepare) => {
    const calls = files.map(prepare);
    return () => calls.forEach((call) => call());
  });
  const times = medianMilliseconds(passes, effort);
  return contenders.map((contender) =>
    contender ? megabytesPerSecond(totalBytes(files), times[present.indexOf(contender)]) : 0,
  );
}

function totalBytes(files) {
  return files.reduce((sum, file) => sum + file.bytes.length, 0);
}

/** A parse that stopped at an error would look very fast. */
function assertClean(file) {
  const [diagnostic] = new Tree(ourParse(file, true)(), file.bytes).diagnostics;
  if (diagnostic) throw new Error(`${file.path}: ${diagnostic.message}`);
}

/** The peers start from a string and end with objects; this is the nearest that we come to it. */
function parseFromText(file) {
  const options = optionsWord(file, false);
  return () => {
    const bytes = Buffer.from(file.text);
    const { kinds, spans } = new Tree(addon.parseSync(bytes, file.text.length, options), bytes);
    let checksum = 0;
    for (let id = 0; id < kinds.length; id++) {
      checksum ^= kinds[id] + spans[2 * id] + spans[2 * id + 1];
    }
    return checksum;
  };
}

function showSpeed(speed) {
  return speed > 0 ? speed.toFixed(0) : '';
}

function showRatio(speed, rivalSpeed, floor) {
  if (rivalSpeed === 0) return '';
  const ratio = speed / rivalSpeed;
  return `${ratio.toFixed(1)} ${ratio >= floor ? '✓' : '✗'}`;
}
