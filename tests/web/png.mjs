// Reads and compares the PNG pictures of the browser test (8-bit RGB or RGBA, not interlaced: what Chromium's
// screenshots and the game's own screenshots are).
import zlib from 'node:zlib';

export function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG file');
  let offset = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8], colour = body[9], interlace = body[12];
      channels = {2: 3, 6: 4}[colour];
      if (depth !== 8 || !channels || interlace) throw new Error(`unsupported PNG (depth ${depth}, type ${colour})`);
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    offset += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rgba = Buffer.alloc(width * height * 4);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i++) {
      const left = i >= channels ? line[i - channels] : 0, up = previous[i];
      const corner = i >= channels ? previous[i - channels] : 0;
      let add = 0;
      if (filter === 1) add = left;
      else if (filter === 2) add = up;
      else if (filter === 3) add = (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - corner, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
        add = pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      }
      line[i] = (line[i] + add) & 255;
    }
    for (let x = 0; x < width; x++) {
      for (let c = 0; c < 4; c++) rgba[(y * width + x) * 4 + c] = c < channels ? line[x * channels + c] : 255;
    }
    previous = line;
  }
  return {width, height, rgba};
}

// The picture as a grid of columns x rows blocks, each the mean colour of its pixels (RGB, 0..255).
export function blocks(picture, columns, rows) {
  const out = new Float64Array(columns * rows * 3), counts = new Float64Array(columns * rows);
  for (let y = 0; y < picture.height; y++) {
    const by = Math.min(rows - 1, Math.floor((y * rows) / picture.height));
    for (let x = 0; x < picture.width; x++) {
      const bx = Math.min(columns - 1, Math.floor((x * columns) / picture.width)), b = by * columns + bx;
      const p = (y * picture.width + x) * 4;
      for (let c = 0; c < 3; c++) out[b * 3 + c] += picture.rgba[p + c];
      counts[b]++;
    }
  }
  for (let b = 0; b < counts.length; b++) for (let c = 0; c < 3; c++) out[b * 3 + c] /= counts[b] || 1;
  return out;
}

// How far apart two pictures are at the scale of blocks: the mean difference of the blocks' colours, and the
// share of blocks whose colour differs by more than `far` (0..255, largest channel).
export function compare(a, b, columns = 48, rows = 27, far = 48) {
  const x = blocks(a, columns, rows), y = blocks(b, columns, rows);
  let sum = 0, farBlocks = 0;
  for (let i = 0; i < columns * rows; i++) {
    let worst = 0;
    for (let c = 0; c < 3; c++) {
      const d = Math.abs(x[i * 3 + c] - y[i * 3 + c]);
      sum += d;
      worst = Math.max(worst, d);
    }
    if (worst > far) farBlocks++;
  }
  return {meanDifference: sum / (columns * rows * 3), farShare: farBlocks / (columns * rows)};
}

// Whether a picture shows something: the spread of its blocks' brightness.
export function spread(picture) {
  const b = blocks(picture, 16, 9);
  let min = 255, max = 0;
  for (let i = 0; i < b.length; i += 3) {
    const v = (b[i] + b[i + 1] + b[i + 2]) / 3;
    min = Math.min(min, v);
    max = Math.max(max, v);
  }
  return max - min;
}
