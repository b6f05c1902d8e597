// Home's picture: a finished distance map drawn by the core's raster in a
// course worker of its own, once, after the text has painted.
import { CourseBridge } from '../course/course_bridge';
import { shownSide } from '../course/view_size';
import { presetNamed } from '../course/presets';
import { pageElement } from '../page_elements';

let drawn = false;

export function drawHomePicture(): void {
    if (drawn) return;
    drawn = true;
    const canvas = pageElement<HTMLCanvasElement>('home-picture');
    const bridge = new CourseBridge((answer) => {
        if (!answer.frame) return;
        canvas.width = answer.frame.width;
        canvas.height = answer.frame.height;
        canvas.getContext('2d')!.putImageData(new ImageData(answer.frame.rgba, answer.frame.width, answer.frame.height), 0, 0);
        canvas.dataset.ready = 'true';
        bridge.stop();
    });
    const side = shownSide(canvas);
    bridge.send({ op: 'figure', preset: presetNamed('distance-map'), width: side, height: side });
}
